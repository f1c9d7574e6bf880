/*
 * Plays the dark panels that open from the map: buying tiers, entering and leaving the Ice Age,
 * and going over to the other layer. The Ice Age test is one chain of steps, each resting on the
 * state that the last one left. Its golden items and dark matter are therefore read before the
 * first tap.
 */
#include "layers/Dark.h"
#include "support/PlayTest.h"
#include "ui/Navigation.h"

namespace zendrik {
namespace {

using DarkPlay = PlayTest;
using testing::Not;

TEST_F(DarkPlay, ATierIsBoughtAndRevealsTheNext)
{
    Driver& player = Start("dark-flasks");
    player.Go("The Map");
    player.Tap("Dark Flasks");
    EXPECT_THAT(player.Texts(), Not(Shows("Unlock:\nTier 5")));
    player.Tap("Unlock:\nTier 4");
    EXPECT_THAT(player.Texts(), Shows("Unlock:\nTier 5"));

    player.Tap("How it works");
    player.Tap("Close");
    player.Tap("Back to the map");
    EXPECT_THAT(player.Texts(), testing::Contains("IV"));
}

TEST_F(DarkPlay, TheIceAgeIsEnteredAndLeftBehindItsQuestions)
{
    Driver& player = Start("dark-flasks");
    const LargeNumber golden = data().GoldenItems;
    const LargeNumber matter = globalData().DarkFlaskData.DarkMatter;
    player.Go("The Map");
    player.Tap("Dark Flasks");
    player.Tap("Enter The Ice Age");
    // Declining must leave everything as it was, so the question can be asked again.
    player.Tap("No");
    EXPECT_THAT(player.Texts(), Shows("Not in Ice Age!"));

    player.Tap("Enter The Ice Age");
    player.Tap("Yes");
    player.Wait(2);
    EXPECT_TRUE(data().FreezeMode);
    // The save brings a full day in the Ice Age already, and the two seconds played are added to
    // it.
    EXPECT_THAT(player.Texts(), Shows("Total Time in Ice Age: 1:00:00:02"));
    EXPECT_THAT(player.Texts(), Shows("(ICE AGE!!) "));
    EXPECT_GT(globalData().DarkFlaskData.DarkMatter, matter);

    player.Tap("Exit The Ice Age");
    player.Tap("Yes");
    // Leaving the Ice Age does not end the freeze mode beneath it, so the next entry has a frozen
    // run to drop.
    EXPECT_THAT(player.Texts(), Shows("(FREEZE MODE!) "));

    player.Tap("Enter The Ice Age");
    EXPECT_THAT(player.Texts(), Shows("is dropped"));
    player.Tap("Yes");
    EXPECT_TRUE(game().dark.IceAge());
    // The run set aside is still the one from before the first entry: dropping the frozen run must
    // not store it over that one.
    EXPECT_EQ(data().FreezeData.GoldenItems, golden);
}

TEST_F(DarkPlay, TheOtherLayersPanelTakesThePlayerThere)
{
    Driver& player = Start("dark-flasks");
    player.Go("The Map");
    player.Tap("Dark Tubes");
    EXPECT_EQ(data().ItemPromotion, ContentLayer::Tubes);
    player.Tap("Unlock:\nTier 1");
    player.Wait(1);
    EXPECT_GT(globalData().DarkTubeData.DarkEnergy, 0);

    player.Go("The Map");
    EXPECT_THAT(player.Texts(), Shows("Go to Flasks"));
}

TEST_F(DarkPlay, ALockedPanelDoesNotOpen)
{
    Driver& player = Start("assembly");
    player.Go("The Map");
    EXPECT_THAT(player.Texts(), Shows(" Required.\n1.05%"));
    // The driver throws when the text cannot be tapped, which is how a closed panel shows itself.
    EXPECT_THROW(player.Tap("Dark Flasks"), DriverError);
}

} // namespace
} // namespace zendrik
