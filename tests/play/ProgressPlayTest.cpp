/*
 * Plays what tells of progress: the report of time away, the unlockables, the achievements, and
 * the bars and amounts of goals. Most tests start from a small save written out here, so the
 * expected numbers can be worked out by hand. They then change the live data and wait briefly
 * before reading the screen again.
 */
#include "core/Maths.h"
#include "core/Strings.h"
#include "drive/ItemSearch.h"
#include "persistence/SaveManager.h"
#include "production/Mastery.h"
#include "progression/UnlockEngine.h"
#include "support/PlayTest.h"

#include <QQuickItem>

namespace zendrik {
namespace {

using testing::Contains;
using testing::Not;

class ProgressPlay : public PlayTest {
protected:
    /// Past the tutorial, with a hundred red flasks and nothing else.
    Driver& StartEarly()
    {
        return Start(ParseTestSave(R"({"player": {
            "Flasks": {"tutorial": 52, "Energy": "1e6", "CurrentResearch": 1, "HighestResearch": 1,
                       "Items": ["100", "0", "0", "0", "0", "0", "0", "0", "0"], "CraftingUnlocked": true},
            "Tubes": {"ItemPromotion": 1, "tutorial": 69},
            "Shared": {"StartSettings": true, "PatchNotes": false, "IntroAnimation": false, "Monospace": false,
                       "MapUnlocked": true, "TubesUnlocked": true}}})"));
    }
};

TEST_F(ProgressPlay, TheTimeThatTheProgramWasClosedIsReportedUntilTheReportIsClosed)
{
    StartEarly();
    // Two red flasks are set so that the report's amounts are known. The save must be written
    // before Stop(), and the clock moved before Launch().
    data().Items[ItemTier::Red] = 2;
    game().saveManager.Save();
    Stop();
    // One day, one hour, one minute and one second: 86,400 + 3,600 + 60 + 1.
    options.now += 90'061;
    Driver& player = Launch();
    player.Play();
    EXPECT_THAT(player.Texts(), Shows("You were gone for:\n1:01:01:01"));
    // One flask in three seconds: 90,061 / 3 is 30,020.33. The ten years below follow the same
    // rate, as 315,360,000 / 3 is 105.12 million.
    EXPECT_THAT(player.Texts(), Shows("<color=#FF0000>+30,020."));
    EXPECT_THAT(player.Texts(), Shows("Note: Offline does not apply form of costs."));

    // The first report is still open here, and the longer absence has to show in its place.
    player.Away(3'650 * 86'400);
    EXPECT_THAT(player.Texts(), Shows("You were gone for:\n3650:00:00:00"));
    EXPECT_THAT(player.Texts(), Shows("<color=#FF0000>+105.120M"));
    player.Tap("Close");
    EXPECT_THAT(player.Texts(), Not(Shows("You were gone for:")));
}

TEST_F(ProgressPlay, UnlockablesFollowTheFlagsAndTheLayer)
{
    Driver& player = StartEarly();
    player.Go("Unlockables");
    // The share follows the exponents, not the amounts: 1e6 of the 1e12 needed is 6 / 12, so one
    // half.
    EXPECT_NEAR(game().unlockEngine.ProgressOf(UnlockId::Prestige).Share(), 0.5, 0.001);
    EXPECT_THAT(player.Texts(), Contains("0.00/5.00 Times Researched Total"));
    EXPECT_THAT(player.Texts(), Not(Contains("Flask Mastery")));
    EXPECT_THAT(player.Texts(), Not(Contains("Unlocked!")));

    // Just short of 1e12, where the text must not yet read 1.000T and the share must stay below 1.
    data().Energy = 9.9995e11;
    player.Wait(0.2);
    EXPECT_THAT(player.Texts(), Contains("999.950B/1.000T" + Strings::Energy(ContentLayer::Flasks)));
    EXPECT_LT(game().unlockEngine.ProgressOf(UnlockId::Prestige).Share(), 1);

    data().Energy = 1e12;
    player.Wait(0.2);
    EXPECT_THAT(player.Texts(), Contains("0.00/250.00" + Strings::Flask(ItemPicture::Golden)));
    EXPECT_THAT(player.Texts(), Contains("Unlocked!").Times(5));

    player.Go("The Map");
    player.Tap("Go to Tubes");
    // After the journey data() stands for Tubes, so this flag and the golden items are those of
    // the other layer.
    data().PrestigeUnlocked = true;
    data().GoldenItems = 1e101;
    player.Go("Unlockables");
    EXPECT_THAT(player.Texts(), Contains("Cylinders"));
    EXPECT_THAT(player.Texts(), Contains("0.00/1.00" + std::string(Strings::SkillShard)));
    EXPECT_FALSE(globalData().CylindersUnlocked);
}

TEST_F(ProgressPlay, ATileTellsOfItsAchievementUnlessItsItemIsUnknown)
{
    Driver& player = StartEarly();
    player.Go("Achievements");
    EXPECT_THAT(player.Texts(), Contains("Achievements Completed:\n4/63"));
    EXPECT_THAT(player.Texts(), Contains("4" + Strings::Flask(ItemPicture::Diamond)));
    EXPECT_THAT(player.Texts(), Contains("Achieved!\n1/1"));
    // Looks the wreath up at each call, so the value belongs to the tile chosen last.
    const auto gold = [&] {
        return ItemNamed(*driver->window.rootObject(), "AchievementWreath")->property("fill").toReal();
    };
    EXPECT_EQ(gold(), 1);

    player.TapNamed("Achievement1");
    EXPECT_THAT(player.Texts(), Contains("???"));
    EXPECT_THAT(player.Texts(), Contains("0/1"));
    EXPECT_EQ(gold(), 0) << "nothing gilded before the way to the goal begins";
    EXPECT_THROW(player.TapNamed("Achievement23"), DriverError) << "prestige is still locked";
}

TEST_F(ProgressPlay, AnAmountAHairShortOfItsGoalNeitherReadsNorLooksReached)
{
    Driver& player = Start("golden-flasks");
    globalData().Monospace = false;
    // A bar that is not found fails the test by name and counts as empty, instead of reading
    // through a null pointer.
    const auto fill = [&](const char* bar) {
        const QQuickItem* item = ItemNamed(*driver->window.rootObject(), bar);
        EXPECT_TRUE(item) << bar;
        return item ? item->property("fill").toFloat() : 0;
    };
    // Orange's mastery gains no XP while this plays, as none of it is crafted with mastery on.
    const struct {
        const char* entry;
        const char* row;
        LargeNumber* amount;
        LargeNumber goal;
        const char* bar;
        std::string shortText;
        std::string reachedText;
    } goals[] = {
        {"Research", nullptr, &data().ItemsTotal[ItemTier::Blue], 500'000, "RequirementFill", "499,999.99/500,000.00",
         "500,000.00/500,000.00"},
        {"Mastery", "Orange", &data().MasteryXP[ItemTier::Orange], game().mastery.MasteryCap(ItemTier::Orange),
         "MasteryXPFill", "337.49 / 337.50 XP", "337.50 / 337.50 XP"},
    };
    for (const auto& [entry, row, amount, goal, bar, shortText, reachedText] : goals) {
        // Both goals are missed by one part in a hundred million: 500,000 becomes 499,999.995 and
        // must read 499,999.99, and 337.5 must read 337.49.
        player.Go(entry);
        if (row)
            player.Tap(row);
        *amount = goal * (1 - 1e-8);
        player.Wait(0.1);
        EXPECT_THAT(player.Texts(), Shows(shortText)) << entry;
        EXPECT_THAT(player.Texts(), Not(Shows(reachedText))) << entry;
        // The text alone is not enough, as a bar drawn full would look like a goal that is
        // reached.
        EXPECT_LE(fill(bar), Methods::AlmostFull) << entry;
    }
    // The counterpart: at exactly the goal, the text reads the full amount and the bar is filled
    // to 1.
    player.Go("Research");
    data().ItemsTotal[ItemTier::Blue] = 500'000;
    player.Wait(0.1);
    EXPECT_THAT(player.Texts(), Shows("500,000.00/500,000.00"));
    EXPECT_EQ(fill("RequirementFill"), 1);
}

} // namespace
} // namespace zendrik
