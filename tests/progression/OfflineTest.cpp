/*
 * Checks what the player is credited for time spent away. The fixture saves once so that a time
 * stamp exists; a test then sets stocks and rates, lets time pass with Away, and compares the
 * result with rate times seconds. Moving between layers credits the layer returned to by the same
 * means. The later tests cover when nothing may be paid, where the stamp comes from, and that one
 * absence counts once however pausing, saving and restarting are mixed.
 */
#include "progression/Offline.h"

#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "adventure/Skills.h"
#include "core/RecordJson.h"
#include "core/Strings.h"
#include "layers/Dark.h"
#include "persistence/SaveManager.h"
#include "progression/TheMap.h"
#include "support/GameTest.h"

#include <algorithm>
#include <cmath>

namespace zendrik {
namespace {

using namespace ItemTier;
using testing::HasSubstr;
using testing::Not;

constexpr double Day = 86'400;

class OfflineTest : public GameTest {
protected:
    /// Nothing is credited before the first save.
    OfflineTest() { game.saveManager.Save(); }

    // Marks the first tiers as researched and unlocked together, so that they produce while away:
    // Research(2) covers red and orange and leaves yellow out.
    void Research(int tiers)
    {
        data().CurrentResearch = data().HighestResearch = tiers;
        std::fill_n(data().Unlocked.begin(), tiers, true);
    }

    Offline& offline = game.offline;
};

TEST_F(OfflineTest, FlasksAreCreditedByTheirRates)
{
    Research(2);
    data().Items[Red] = 100;
    data().Items[Orange] = 10;
    data().Researching = true;
    data().AssemblyJuiceMystical[Red] = data().AssemblyJuiceMysticalCap[Red] = 1;
    // Red has a cap to match its value, while orange gets 2 with no cap set here; juice is later
    // expected for red alone.
    data().AssemblyJuiceMystical[Orange] = 2;
    data().AssemblySamplesAutomatingUnlocked[Red] = true;
    data().FireUnlocked = data().IceUnlocked = true;
    data().Fuel = 3;
    data().IceMakerUnlocked[Orange] = true;
    data().IceMakerIce[Orange] = 2;
    globalData().GameSpeed = 2;
    globalData().Monospace = false;
    Away(300);

    // 600 game seconds, and each orange flask makes the red ones a tenth stronger.
    EXPECT_THAT(data().Energy, IsAbout(50 + 100 * 2 * 600));
    EXPECT_THAT(data().PrestigeEnergy, IsAbout(120'050));
    EXPECT_THAT(data().TotalEnergy, IsAbout(120'000));
    EXPECT_THAT(data().Items[Red], IsAbout(100 + 600 / 3));
    EXPECT_THAT(data().ItemsTotal[Orange], IsAbout(600 / 30 / 2));
    EXPECT_EQ(data().Items[Yellow], 0);
    EXPECT_THAT(data().AssemblyJuice[Red], IsAbout(600 / 4));
    EXPECT_EQ(data().AssemblyJuice[Orange], 0);
    // Samples are worked out from the juice after it has been credited, 600 / 4 = 150, so the
    // order of the two steps matters.
    EXPECT_THAT(data().AssemblySamples[Red], IsAbout(600 * (std::sqrt(600 / 4) + 1) / 10));
    EXPECT_THAT(data().IceMakerIce[Red], IsAbout(2 * 2 * 2 * 600));
    EXPECT_EQ(data().Fuel, 3);
    // Research, Runtime and playtime advance by the 300 real seconds; the game speed of 2 does not
    // apply to them.
    EXPECT_EQ(data().ResearchTime, 300);
    EXPECT_EQ(data().Runtime, 300);
    EXPECT_EQ(globalData().PlaytimeTotal, 300);
    EXPECT_THAT(offline.Report, testing::StartsWith("+120,000.00" + Strings::Energy(ContentLayer::Flasks)
                                                    + "\n<color=#FF0000>+200.00" + Strings::Flask(Red)
                                                    + "\n<color=#FF9E42>+10.00" + Strings::Flask(Orange) + "\n\n\n"));
    EXPECT_THAT(offline.Report, testing::EndsWith("\n<color=#FF0000>+4,800.00" + Strings::Flask(18)));
}

TEST_F(OfflineTest, TheCraftingAdCountsIfItRanAtAllAndTheFireAdOnlyIfItLasted)
{
    Research(1);
    data().FireUnlocked = true;
    data().Fuel = 3;
    data().CraftingResearchAdTimer = data().FireBurningAdTimer = 1;
    Away(600);
    // One remaining second of the crafting ad boosts the full 600: twice the flasks in half the
    // time, 800 in place of 200. The fire ad with the same second left changes nothing, and fire
    // stays at 3 * 600 / 90 = 20.
    EXPECT_THAT(data().Items[Red], IsAbout(2 * 600 / 1.5));
    EXPECT_THAT(data().Fire, IsAbout(3 * 600 / 90));
    EXPECT_EQ(data().CraftingResearchAdTimer, 0);

    data().FireTotal = 0;
    // 700 outlasts the absence, so this time the fire ad applies and 100 remain.
    data().FireBurningAdTimer = 700;
    Away(600);
    // Twice the reward in half the time, and then doubled.
    EXPECT_THAT(data().FireTotal, IsAbout(8 * 3 * 600 / 90));
    EXPECT_EQ(data().FireBurningAdTimer, 100);
}

TEST_F(OfflineTest, FreezeModeRunsOnlyWithFuel)
{
    data().FreezeMode = data().FireUnlocked = true;
    Away(100);
    EXPECT_EQ(data().Fire, 0);
    EXPECT_EQ(data().FreezeModeTime, 0);

    data().Fuel = 7;
    // Fuel is the one thing that changed since the first absence, which gave neither fire nor
    // freeze time. The 100 seconds leave FreezeModeTime at 50, not at 100.
    Away(100);
    EXPECT_THAT(data().Fire, IsAbout(100));
    EXPECT_EQ(data().FreezeModeTime, 50);
}

TEST_F(OfflineTest, TubesAreCreditedByTheirRates)
{
    Enter(ContentLayer::Tubes);
    Research(2);
    data().AdventureUnlocked = data().SkillingUnlocked = data().SimulationsUnlocked = true;
    data().paused = false;
    data().TubeArmy[Red] = 1e6;
    data().HighestStage[ZoneId::SodaFactory] = 52;
    data().SkillUnlocked[SkillId::Rage] = true;
    data().SkillTubes[SkillId::Rage] = 3;
    // Haste gets the same tubes as Rage but is not unlocked, so it must gain no experience.
    data().SkillTubes[SkillId::Haste] = 3;
    ASSERT_TRUE(game.adventure.zones.IsResting());
    Away(10'000);

    // A kill takes 8 seconds in all, which makes 1,250 kills in 10,000 seconds.
    constexpr double Kills = 10'000 / (4 + 4);
    EXPECT_EQ(game.adventure.zones.CurrentStage(), 1);
    EXPECT_THAT(data().Kills[ZoneId::LavaFactory], IsAbout(Kills));
    // The first enemy pays 6 for each point of its protection.
    EXPECT_THAT(data().TotalEnergy, IsAbout(6 * 1.1 * Kills));
    EXPECT_THAT(data().Items[Red], IsAbout(10'000 / 10));
    EXPECT_THAT(data().Items[Orange], IsAbout(10'000 / 2'500 / 4));
    EXPECT_THAT(data().SkillXP[SkillId::Rage], IsAbout(30'000));
    EXPECT_EQ(data().SkillXP[SkillId::Haste], 0);
    EXPECT_THAT(data().SkillShards, IsAbout(10'000 * 1.5 * 1.5 * 0.05 * 1.01 / 4));
    EXPECT_THAT(data().SimulationFragments[ZoneId::SodaFactory], IsAbout(3 * 10'000 / 4));
    EXPECT_THAT(offline.Report, HasSubstr(" Adventure Kills!\n+"));
    EXPECT_THAT(offline.Report, testing::EndsWith(Strings::ShardSheet(ZoneCount)));

    // With the highest stage now above the current one, further kills count towards TotalKills,
    // while Kills stays where it was.
    data().HighestStage[ZoneId::LavaFactory] = 2;
    Away(10'000);
    EXPECT_THAT(data().Kills[ZoneId::LavaFactory], IsAbout(Kills));
    EXPECT_THAT(data().TotalKills[ZoneId::LavaFactory], IsAbout(2 * Kills));
}

TEST_F(OfflineTest, PotionsAreLimitedByTheScarcerTubeAndByResearch)
{
    Enter(ContentLayer::Tubes);
    Research(2);
    data().PotionsUnlocked = true;
    data().AutoBrewUnlocked.fill(true);
    data().AutoBrewToggled.fill(true);
    data().Items[Red] = 1e9;
    data().Items[Orange] = 99;
    Away(10'000);

    // Two cauldrons each. The hundredth orange tube is crafted while away.
    EXPECT_THAT(data().Potions[Potion::Attack], IsAbout(2 * 10'000 / 10));
    // 100 orange tubes allow 2 * 100 / 20 = 10 potions, far fewer than the time would. The stock
    // sets this limit but is not reduced, as it still stands at 100 below.
    EXPECT_THAT(data().Potions[Potion::CraftingSpeed], IsAbout(2 * 100 / 20));
    EXPECT_EQ(data().Potions[Potion::Protection], 0);
    EXPECT_THAT(data().Items[Orange], IsAbout(100));
    EXPECT_THAT(offline.Report, Not(HasSubstr(PotionTag(Potion::Protection))));
}

TEST_F(OfflineTest, DarkTiersCraftButDoNotFeedEachOther)
{
    Dark::DarkData& dark = globalData().DarkFlaskData;
    dark.DarkUnlocked = true;
    dark.DarkItemLevels[0] = dark.DarkItemLevels[1] = 1;
    dark.DarkItems[0] = 4;
    Away(1'000);
    // The rate of 5 comes from the 4 items held at the start; the 100 made while away do not raise
    // it.
    EXPECT_THAT(dark.DarkEnergy, IsAbout(5 * 1'000));
    EXPECT_THAT(dark.DarkItems[0], IsAbout(4 + 1'000 / 10));
    EXPECT_THAT(dark.DarkItems[1], IsAbout(1'000 / 100));
    EXPECT_EQ(dark.DarkIceAgeTime, 0);

    dark.DarkIceAge = true;
    data().Energy = 1e100;
    Away(10 * Day);
    EXPECT_THAT(dark.DarkMatter, IsAbout(10 * 1'001 * 10 * Day));
    // The absence itself adds the full ten days, and the limit on the ice age is applied by the
    // next frame.
    EXPECT_EQ(dark.DarkIceAgeTime, 10 * Day);
    Frame();
    EXPECT_EQ(dark.DarkIceAgeTime, Dark::LongestIceAge);
}

TEST_F(OfflineTest, TheSettingsDecideWhatIsPaidAndShown)
{
    Research(1);
    // Too short for the panel but still paid: 4.9 seconds at one flask per 3 make more than one.
    // The panel opens from exactly 5 seconds.
    Away(4.9);
    EXPECT_FALSE(offline.OfflinePanel);
    EXPECT_GT(data().Items[Red], 1);
    Away(5);
    EXPECT_TRUE(offline.OfflinePanel);

    // The panel must be closed first, or the check after the next absence would see the one
    // already open.
    offline.CloseOffline();
    globalData().OfflineProgressPopUp = false;
    Away(60);
    EXPECT_FALSE(offline.OfflinePanel);

    const Data before = data();
    globalData().OfflineProgressPopUp = true;
    globalData().OfflineProgress = false;
    globalData().SolitaireCooldown = 100;
    premiumData().ResetTubeUpgradesCooldown = -1;
    Away(250);
    EXPECT_FALSE(offline.OfflinePanel);
    EXPECT_EQ(data().Items, before.Items);
    // With offline progress switched off the items stand still, but Runtime and the cooldowns go
    // on. One cooldown runs below zero, 100 - 250 = -150, while the other is raised from -1 to 0.
    EXPECT_THAT(data().Runtime, IsAbout(before.Runtime + 250));
    EXPECT_EQ(globalData().SolitaireCooldown, -150);
    EXPECT_EQ(premiumData().ResetTubeUpgradesCooldown, 0);
}

TEST_F(OfflineTest, NothingIsCreditedOnTheFirstRunOrForAStampInTheFuture)
{
    globalData().OfflineProgressCheck = false;
    Away(100);
    EXPECT_TRUE(globalData().OfflineProgressCheck);

    for (DateTime* stamp : {&data().Offline, &globalData().Offline}) {
        // Both stamps are put back in the past on each pass, so a single future stamp is shown to
        // be enough to stop the credit.
        data().Offline = globalData().Offline = fakes.clock.Now() - 100;
        *stamp = fakes.clock.Now() + Day;
        offline.LoadOfflineProduction();
    }
    EXPECT_EQ(globalData().PlaytimeTotal, 0);
    EXPECT_FALSE(offline.OfflinePanel);
}

TEST_F(OfflineTest, AnOldRecordTakesItsStampFromThePreferences)
{
    data().UsesNewOffline = false;
    fakes.preferences.Set("OfflineTime0", (fakes.clock.Now() - 90).ToSerial());
    offline.LoadOfflineProduction();
    EXPECT_EQ(data().Runtime, 90);

    data().UsesNewOffline = false;
    // Text that is no time stamp gives no credit, and the record still switches to the new stamp,
    // so the preference is not consulted again.
    fakes.preferences.Set("OfflineTime0", "yesterday");
    offline.LoadOfflineProduction();
    EXPECT_EQ(data().Runtime, 90);
    EXPECT_TRUE(data().UsesNewOffline);
}

TEST_F(OfflineTest, ALayerIsCreditedForTheTimeSpentOnTheOtherButTheCooldownsAreNot)
{
    Research(1);
    data().Items[Red] = 10;
    globalData().SolitaireCooldown = 1'000;
    game.map.GoToLocation(ContentLayer::Tubes);
    EXPECT_FALSE(offline.OfflinePanel);
    // The cooldown runs down during these frames. Coming back must not take the same 60 seconds
    // off again, which would leave 880 and not 940.
    Wait(60, 0.25);
    game.map.GoToLocation(ContentLayer::Flasks);

    EXPECT_TRUE(offline.OfflinePanel);
    EXPECT_THAT(data().Energy, IsAbout(50 + 10 * 60));
    EXPECT_THAT(data().Items[Red], IsAbout(10 + 60 / 3));
    EXPECT_EQ(globalData().SolitaireCooldown, 940);
}

TEST_F(OfflineTest, TenYearsAwayGiveFiniteAmounts)
{
    for (const char* save : {"dark-flasks", "late-tubes"}) {
        Load(save);
        // Stamps the loaded save with the current clock, so the absence is the ten years below and
        // not the age of the file.
        game.saveManager.Save();
        const LargeNumber before = data().TotalEnergy;
        Away(3'650 * Day);
        // Plays on for a second, so that amounts which break ordinary frames are caught as well as
        // those that break the credit.
        Wait(1);
        EXPECT_GE(data().TotalEnergy, before);
        for (const std::string& text : {offline.Report, ToJson(game.controller.playerData)})
            EXPECT_THAT(text, Not(testing::ContainsRegex("NaN|Infinity"))) << save;
    }
}

TEST(OneAbsence, IsCreditedOnceInAnyOrderOfEvents)
{
    // p pause, r resume, s save, m save by hand, ~ the absence, f a frame as long as the absence, b boot anew
    for (const std::string_view events : {"p~r", "pp~prr", "r~f", "p~rpr", "p~rf", "p~fr", "p~sr", "p~sb", "p~b", "~sf",
                                          "p~rb", "p~rsb", "p~rmb", "~fmb", "~bmb", "~bf", "~bb"}) {
        constexpr double Absence = 1'000;
        HeadlessGame headless;
        Application& app = headless.app;
        app.game->saveManager.Save();
        for (const char event : events) {
            if (event == 'p')
                app.Pause();
            if (event == 'r' || event == 'b')
                app.Resume();
            if (event == 's')
                app.game->saveManager.Save();
            if (event == 'm')
                app.game->saveManager.ManualLocalSave(false);
            if (event == '~')
                headless.fakes.clock.Advance(Absence);
            // The first frame after a return can report the whole absence as its own length, and
            // that must not be paid on top of the offline credit.
            if (event == 'f')
                app.Frame(Absence);
            if (event == 'b') {
                // A boot resumes the app, completes pending work such as a save, and only then
                // loads the scene; the empty frame adds no time.
                app.FinishPendingWork();
                app.LoadScene(Scene::SampleScene);
                app.Frame(0);
            }
        }
        EXPECT_EQ(app.game->controller.data->Runtime, Absence) << events;
        EXPECT_EQ(app.game->controller.premiumData.ResetFlaskUpgradesCooldown, 3'600 - Absence) << events;
    }
}

} // namespace
} // namespace zendrik
