#include "support/PlayTest.h"
#include "ui/Navigation.h"

namespace zendrik {
namespace {

using MapPlay = PlayTest;

TEST_F(MapPlay, AJourneyThereAndBackLosesNothingAndCreditsTheTimeAway)
{
    Driver& player = Start("dark-flasks");
    player.Go("The Map");
    player.Tap("Go to Tubes");
    EXPECT_EQ(data().ItemPromotion, ContentLayer::Tubes);
    EXPECT_TRUE(game().navigation.IsShown(Panel::Research));
    const Data left = game().controller.playerData.Flasks;
    ASSERT_EQ(left.GoldenItems, ReadTestSave("dark-flasks").player.Flasks.GoldenItems);

    player.Wait(100);
    player.Go("The Map");
    player.Tap("Zoom Out");
    EXPECT_EQ(game().controller.playerData.Flasks.AssemblyJuice, left.AssemblyJuice);
    player.Tap("Go to Flasks");

    EXPECT_EQ(data().ItemPromotion, ContentLayer::Flasks);
    EXPECT_EQ(data().GoldenItems, left.GoldenItems);
    EXPECT_EQ(data().CurrentResearch, left.CurrentResearch);
    EXPECT_EQ(data().AssemblyJuiceMystical, left.AssemblyJuiceMystical);
    EXPECT_GE(data().Energy, left.Energy);
    EXPECT_GT(data().AssemblyJuice[ItemTier::Pink], left.AssemblyJuice[ItemTier::Pink] + 100);
}

TEST_F(MapPlay, TheLayerThatIsLeftIsSavedFirst)
{
    Driver& player = Start("assembly");
    data().GoldenItems = 1234;
    player.Go("The Map");
    player.Tap("Go to Tubes");

    Launch().Play();
    EXPECT_EQ(game().controller.playerData.Flasks.GoldenItems, 1234);
}

} // namespace
} // namespace zendrik
