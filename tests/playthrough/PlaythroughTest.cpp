/*
 * Plays long stretches of the game through a simulated player and checks that named goals are met
 * within a bounded number of visits. Each test hands Reach a list of goals, and Reach alternates a
 * visit with a check of those still open. A goal is a lambda that reads the live game, so it gives
 * a new answer after each visit. Passes reports a goal that holds, tries a save at that point and
 * lets it be struck off. The last test plays nothing and checks the audit itself with planted
 * amounts.
 */
#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "adventure/Skilling.h"
#include "layers/Dark.h"
#include "layers/FlasksAssembly.h"
#include "layers/Ice.h"
#include "playthrough/Audit.h"
#include "playthrough/Player.h"
#include "progression/Offline.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>

namespace zendrik {
namespace {

// A fixed seed repeats the same absences and rolls, so a stretch that fails can be played again.
constexpr int Seed = 1;
/// Several times what the longest stretch takes.
constexpr int MostVisits = 500;

struct Milestone {
    const char* name;
    std::function<bool()> isReached;
};

class Playthrough : public GameTest {
protected:
    /// Plays until all are reached, in whatever order, and at each one notes the time and tries the save.
    testing::AssertionResult Reach(std::vector<Milestone> ahead)
    {
        // Goals are tested only between visits, so one that holds and lapses within a single visit
        // goes unseen.
        for (int visit = 0; visit < MostVisits && !ahead.empty(); ++visit) {
            player.Visit();
            // Passes prints and checks as it answers. This relies on erase_if calling it exactly
            // once for each element, so that a goal is reported once and then gone.
            std::erase_if(ahead, [this](const Milestone& milestone) { return Passes(milestone); });
        }
        if (ahead.empty())
            return testing::AssertionSuccess();
        // The name is the first goal left in listed order, which need not be the one that holds
        // the player up.
        return testing::AssertionFailure() << "Stuck before \"" << ahead.front().name << "\" with " << Standing();
    }

    /// Into the active layer's Ice Age, through its thaw, and back to the progress that was parked.
    void CrossIceAge()
    {
        // ItemPromotion picks the record of the layer active now, and the goals below go on
        // watching that record, so the layer must not change before the end.
        const GlobalData::DarkData& dark = game.dark.Record(data().ItemPromotion);
        const auto canEnter = [&] { return !data().FreezeMode && game.ice.CanEnter(); };
        ASSERT_TRUE(Reach({{"Ready for the Ice Age", canEnter}}));
        // Both amounts are copied before the toggle, because the goals compare them with live
        // values that move on.
        const LargeNumber golden = data().GoldenItemsTotal;
        const LargeNumber matter = dark.DarkMatter;

        player.ToggleIceAge();
        ASSERT_TRUE(Reach({
            {"In the Ice Age", [&] { return dark.DarkIceAge && data().FreezeMode; }},
            {"More Dark Matter", [&] { return dark.DarkMatter > matter; }},
            {"Thawed", [&] { return dark.DarkIceAgeTime >= Dark::LongestIceAge; }},
            {"Golden items in the Ice Age", [&] { return data().GoldenItemsTotal > 0; }},
        }));

        // Entering and leaving use the same toggle, so this call leaves only because the goals
        // above proved that the Ice Age was entered.
        player.ToggleIceAge();
        ASSERT_TRUE(Reach({{"Back from the Ice Age", [&] { return !dark.DarkIceAge && !data().FreezeMode; }}}));
        // The comparison allows more than before, since at least one visit has been played after
        // the return.
        EXPECT_GE(data().GoldenItemsTotal, golden);
    }

    // As a member of the derived class, the player is built after the game it refers to and
    // destroyed before it.
    Player player{*this, Seed};

private:
    // The checks are EXPECTs, so a save that fails is reported while the goal still counts as
    // reached and play goes on.
    bool Passes(const Milestone& milestone)
    {
        constexpr double Day = 24 * 60 * 60;
        if (!milestone.isReached())
            return false;
        const double days = player.Seconds() / Day;
        // The game day scales the whole elapsed time by the speed set now: 2.5 days at speed 4
        // print as game day 10.
        fmt::print("day {:4.1f} (game day {:3.0f}): {}\n", days, days * globalData().GameSpeed, milestone.name);
        EXPECT_TRUE(SurvivesSaving(game)) << milestone.name;
        EXPECT_EQ(fakes.log.errors, std::vector<std::string>()) << milestone.name;
        return true;
    }

    std::string Standing() const
    {
        const Data& now = data();
        // Amounts appear by exponent alone, which is enough to see at what magnitude the play got
        // stuck.
        return fmt::format("Energy e{}, golden e{}, Fire e{}, Ice e{}, {} researched, {} prestiges, stages {}{}",
                           now.Energy.exponent, now.GoldenItems.exponent, now.FireTotal.exponent, now.IceTotal.exponent,
                           now.CurrentResearch, now.TimesPrestiged, fmt::join(now.HighestStage, " "),
                           now.FreezeMode ? ", frozen" : "");
    }
};

TEST_F(Playthrough, ANewGameLeadsThroughBothLayers)
{
    // The record is taken by layer and not through data(), which follows the active layer and
    // would change with Travel.
    const Data& flasks = game.controller.playerData.Flasks;
    ASSERT_TRUE(Reach({
        {"First prestige", [&] { return flasks.TimesPrestiged > 0; }},
        {"First Fire", [&] { return flasks.FireTotal > 0; }},
        {"First mastery tier", [&] { return flasks.MasteryTiers[ItemTier::Red] > 0; }},
        {"First samples from the Assembly", [&] { return game.assembly.SumSamples() > 0; }},
        {"Black flask", [&] { return flasks.HighestResearch == TierCount; }},
        {"In Freeze Mode", [&] { return flasks.FreezeMode; }},
        {"Out of Freeze Mode, with Ice", [&] { return !flasks.FreezeMode && flasks.IceTotal > 0; }},
        {"The map", [&] { return globalData().MapUnlocked && globalData().TubesUnlocked; }},
    }));

    const double leftFlasksAt = player.Seconds();
    player.Travel(ContentLayer::Tubes);
    const Data& tubes = game.controller.playerData.Tubes;
    ASSERT_TRUE(Reach({
        {"First kill", [&] { return game.adventure.combat.Events().kills > 0; }},
        {"First boss beaten", [&] { return tubes.HighestStage[ZoneId::LavaFactory] > Zones::StagesPerBoss; }},
        {"First skill level", [&] { return tubes.SkillLevel[SkillId::Rage] > 0; }},
        {"First potion", [&] { return game.potions.SumPotions() > 0; }},
        {"First Tube prestige", [&] { return tubes.TimesPrestiged > 0; }},
        {"Simulations", [&] { return tubes.SimulationsUnlocked; }},
        {"First simulation upgrade", [&] { return game.simulations.Level(SimulationUpgradeId::FetchGains) > 0; }},
        {"Every zone open", [&] { return game.adventure.zones.BubbleFactoryUnlocked(); }},
        {"Black tube", [&] { return tubes.HighestResearch == TierCount; }},
        {"Out of the Tubes' Freeze Mode, with Ice", [&] { return !tubes.FreezeMode && tubes.IceTotal > 0; }},
        {"First Dark Energy of the Tubes", [&] { return globalData().DarkTubeData.DarkEnergy > 0; }},
    }));

    player.Travel(ContentLayer::Flasks);
    // Coming back must credit the Flasks with the whole stay on the Tubes, in real seconds, give
    // or take one.
    EXPECT_NEAR(game.offline.TimeAway, player.Seconds() - leftFlasksAt, 1);
    EXPECT_TRUE(
        Reach({{"First Dark Energy of the Flasks", [&] { return globalData().DarkFlaskData.DarkEnergy > 0; }}}));
}

TEST_F(Playthrough, LateFlasksLeadThroughDarkAndTheIceAge)
{
    Load("dark-flasks");
    ASSERT_TRUE(Reach({{"Fourth dark tier", [&] { return game.dark.HighestTier(ContentLayer::Flasks) >= 4; }}}));
    // This stands last because an ASSERT that fails inside the helper ends the helper only, not
    // the test.
    CrossIceAge();
}

TEST_F(Playthrough, LateTubesLeadThroughDarkAndTheIceAge)
{
    Load("late-tubes");
    ASSERT_TRUE(Reach({{"First Dark Energy", [&] { return globalData().DarkTubeData.DarkEnergy > 0; }}}));
    CrossIceAge();
}

TEST_F(Playthrough, TheAuditFindsAnUnsoundAmountHoweverDeepItLies)
{
    // The optional is filled by hand so that the audit has to look inside it, and the reference
    // lets the loop write into the game's own data.
    auto& parked = data().FreezeData.Booster.emplace();
    for (const LargeNumber unsound : {LargeNumber(-1), LargeNumber::NaN(), LargeNumber::Infinity()}) {
        parked[3].Energy = unsound;
        // Each unsound value overwrites the one before and must give the same text, with the full
        // path down to index 3.
        EXPECT_STREQ(AmountsAreSound(game).message(),
                     ".Flasks.FreezeData.Booster[3].Energy is NaN, infinite or negative");
    }
}

} // namespace
} // namespace zendrik
