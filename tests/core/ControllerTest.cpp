/*
 * Drives the whole game through fake frames and checks what its controller does with the shared
 * records in each of them. A test writes straight into data() or globalData(), advances time with
 * Frame or Wait, and then reads the records or the pop-up queries back. Most effects appear only
 * in the next frame, so a change must be followed by a Frame before it is checked.
 */
#include "layers/FireUpgradeIds.h"
#include "layers/Ice.h"
#include "persistence/SaveManager.h"
#include "support/GameTest.h"
#include "ui/Settings.h"

namespace zendrik {
namespace {

using ControllerTest = GameTest;

TEST_F(ControllerTest, RepairsEnergyEveryFrame)
{
    struct Case {
        LargeNumber energy;
        int researched;
        LargeNumber repaired;
    };
    // Energy of 30 is raised to 50 only while nothing is researched. A negative or NaN energy is
    // replaced even after research.
    for (const auto& [energy, researched, repaired] :
         {Case{30, 0, 50}, Case{30, 1, 30}, Case{-1, 1, 50}, Case{LargeNumber::NaN(), 1, 50}}) {
        data().Energy = energy;
        data().CurrentResearch = researched;
        Frame(0);
        EXPECT_EQ(data().Energy, repaired);
    }
}

TEST_F(ControllerTest, LongCooldownsKeepTrueTime)
{
    // At 82,800 a float moves in steps of 1/128, so taking off 1/60 would really take off 1/64 and
    // lose almost 4 of the 60 seconds.
    globalData().SolitaireCooldown = 82'800;
    Wait(60, 1.0 / 60);
    EXPECT_NEAR(globalData().SolitaireCooldown, 82'740, 1e-3);

    // A wait longer than the rest must end at exactly 0, not below it.
    globalData().SolitaireCooldown = 0.01;
    Wait(0.1);
    EXPECT_EQ(globalData().SolitaireCooldown, 0);
}

TEST_F(ControllerTest, OnlyAVersionThatBeginsWith09StopsTheAutosave)
{
    app.version = "0.9.4";
    Wait(11);
    EXPECT_FALSE(globalData().Offline.IsSet());

    // This version contains 0.9 but does not begin with it, so the next frame stamps Offline.
    app.version = "1.0.9";
    Frame();
    EXPECT_TRUE(globalData().Offline.IsSet());
}

TEST_F(ControllerTest, AHiccupIsCutShortAndASleepCountsAsTimeAway)
{
    // A 2 second frame adds only a third of a second of playtime.
    Frame(2);
    EXPECT_THAT(globalData().Playtime, IsAbout(1.0 / 3));

    globalData().OfflineProgressCheck = true;
    // With the offline check on, the 600 seconds go to PlaytimeTotal alone and Playtime stays as
    // it was.
    Frame(600);
    EXPECT_THAT(globalData().Playtime, IsAbout(1.0 / 3));
    EXPECT_THAT(globalData().PlaytimeTotal, IsAbout(600 + 1.0 / 3, 1e-6));
}

TEST_F(ControllerTest, AShownPopUpStaysUntilItsCloseButtonThroughAFreeze)
{
    data().NormalUpgradeLevel[FireUpgradeId::UnlockGenerators] = 1;
    data().FireUnlockedPanel = true;
    Frame();
    ASSERT_TRUE(game.controller.AcceleratorGeneratorsPopUpShown() && game.controller.FireFlasksPopUpShown());

    data().IceUnlocked = data().PrestigeUnlocked = true;
    data().PrestigeEnergy = 1e100;
    data().Runtime = 1000;
    // The freeze takes the generator upgrade away, and the next line clears the other flag, so
    // neither pop-up still has the condition that opened it.
    game.ice.ToggleFreeze();
    data().FireUnlockedPanel = false;
    ASSERT_EQ(data().NormalUpgradeLevel[FireUpgradeId::UnlockGenerators], 0);
    Wait(1);
    EXPECT_TRUE(game.controller.AcceleratorGeneratorsPopUpShown() && game.controller.FireFlasksPopUpShown());
    EXPECT_FALSE(globalData().ClosedAcceleratorGenerators || globalData().CloseFireFlasksUnlock);

    // Closing is what sets the two permanent flags, which the wait above had to leave unset.
    game.controller.CloseAcceleratorGeneratorsUnlock();
    game.controller.CloseFireFlaskUnlock();
    Frame();
    EXPECT_FALSE(game.controller.AcceleratorGeneratorsPopUpShown() || game.controller.FireFlasksPopUpShown());
    EXPECT_TRUE(globalData().ClosedAcceleratorGenerators && globalData().CloseFireFlasksUnlock);
}

TEST_F(ControllerTest, APopUpShownForRecordsThatAResetReplacedGoesWithThem)
{
    data().NormalUpgradeLevel[FireUpgradeId::UnlockGenerators] = 1;
    data().FireUnlockedPanel = true;
    Frame();
    ASSERT_TRUE(game.controller.AcceleratorGeneratorsPopUpShown() && game.controller.FireFlasksPopUpShown());

    game.settings.FullReset();
    Frame();
    EXPECT_FALSE(game.controller.AcceleratorGeneratorsPopUpShown() || game.controller.FireFlasksPopUpShown());

    // The new game shows its own once it gets there.
    data().FireUnlockedPanel = true;
    Frame();
    EXPECT_TRUE(game.controller.FireFlasksPopUpShown());
}

TEST_F(ControllerTest, TheSceneStartClearsThePremiumSaveSettings)
{
    globalData().ShowPremiumSaveSettings = true;
    game.saveManager.Save();
    // The save has to be finished before a second application reads it from the same fake
    // platform.
    app.FinishPendingWork();

    Application restarted(fakes.platform, Scene::SampleScene);
    restarted.Frame(0);
    EXPECT_FALSE(restarted.game->controller.globalData.ShowPremiumSaveSettings);
}

} // namespace
} // namespace zendrik
