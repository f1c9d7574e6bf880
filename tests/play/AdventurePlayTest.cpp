/*
 * Plays the adventure pages through a Driver, as a player would, and checks both the texts drawn
 * and the records behind them. Start takes a stored save, either by name or after an edit; Go then
 * opens the page whose controls the taps need. Fights and deployers get their time from Wait, so
 * their results are checked after one.
 */
#include "adventure/Adventure.h"
#include "drive/ItemSearch.h"
#include "support/PlayTest.h"

#include <QQuickItem>

namespace zendrik {
namespace {

using AdventurePlayTest = PlayTest;
using testing::Not;

TEST_F(AdventurePlayTest, DeployedTubesKillAndConquerAStage)
{
    Driver& player = Start("first-army");
    player.Go("Adventure/Arena");
    EXPECT_THAT(player.Texts(), Shows("Deploy Red Tubes"));
    EXPECT_THAT(player.Texts(), Shows("Paused!"));

    player.Tap("Deploy Tubes!");
    player.Tap("Protection:");
    player.Click(player.PlaceOf("DeploySlider").center());
    player.Tap("Deploy Tubes!");
    EXPECT_EQ(data().TubeArmy[ItemTier::Red], 400);
    EXPECT_EQ(data().TubeArmy[ItemTier::Orange], 15);

    player.Tap("Resume");
    EXPECT_THAT(player.Texts(), Shows("Spawning in"));
    // The 8.1 seconds have to cover the countdown just shown and the first kill after it.
    player.Wait(8.1);
    EXPECT_EQ(data().Kills[ZoneId::LavaFactory], 1);
    EXPECT_THAT(player.Texts(), Shows(" HP"));
    EXPECT_GT(data().Energy, 50);

    player.Wait(34);
    EXPECT_THAT(player.Texts(), Shows("Adventure\nLava Factory\nS2"));
    player.Tap("Auto Advance");
    player.Tap("Back");
    EXPECT_THAT(player.Texts(), Shows("Defeated!"));
    player.Tap("Rest");
    EXPECT_THAT(player.Texts(), Shows("Resting"));
    EXPECT_THAT(player.Texts(), Not(Shows("Back")));
}

TEST_F(AdventurePlayTest, AControlThatIsNotOfferedLeavesItsPlaceEmpty)
{
    Driver& player = Start("first-army");
    player.Go("Adventure/Arena");
    QQuickItem& root = *driver->window.rootObject();
    const auto drawn = [&](const char* socket) {
        const QQuickItem* place = ItemNamed(root, socket);
        EXPECT_TRUE(place) << socket;
        // A missing socket fails the test by name and counts as not drawn, without being
        // dereferenced.
        return place && place->opacity() > 0;
    };
    // Resting, the army can only move on.
    EXPECT_THAT(player.Texts(), Shows("Resting"));
    EXPECT_TRUE(drawn("NextButtonSocket"));
    EXPECT_FALSE(drawn("RestingButtonSocket"));
    EXPECT_FALSE(drawn("BackButtonSocket"));
    // The one button offered keeps its own place instead of moving to the left edge of the
    // controls.
    EXPECT_GT(player.PlaceOf("NextButton").left(), player.PlaceOf("StageControls").left());
}

TEST_F(AdventurePlayTest, TheTabsChangeZoneAndTellTheStats)
{
    SavedGame save = ReadTestSave("first-army");
    save.player.Tubes.HighestStage[ZoneId::LavaFactory] = 16;
    Driver& player = Start(save);
    player.Go("Adventure/Arena");
    player.Tap("Zone");
    player.Tap("Beat Stage 20 Soda Factory");
    EXPECT_EQ(data().CurrentZone, 1);
    // The first tap left the zone at 1; this one, on the changed label, moves to 2.
    player.Tap("Soda Factory S0 | S1");
    EXPECT_EQ(data().CurrentZone, 2);
    player.Tap("Stats");
    EXPECT_THAT(player.Texts(), Shows("4.000s"));
}

TEST_F(AdventurePlayTest, ADeployerIsUnlockedSetAndRuns)
{
    SavedGame save = ReadTestSave("first-army");
    save.player.Tubes.Energy = 3e30;
    Driver& player = Start(save);
    player.Go("Adventure/Auto Deploy");
    player.Tap("Unlock Red Tube");
    player.Tap("Faster Deploying");
    EXPECT_THAT(player.Texts(), Shows("57.14s"));
    player.Click(player.PlaceOf("AutoDeploySlider").center());
    player.TapNamed("AutoDeployToggle");
    // One interval of 57.14 seconds fits into the 58, and a second would end at 114.28, so the 200
    // come from a single run.
    player.Wait(58);
    EXPECT_EQ(data().TubeArmy[ItemTier::Red], 200);
}

} // namespace
} // namespace zendrik
