/*
 * Checks the production rates shown to the player, including what other crafting and brewing
 * consume.
 */
#include "progression/Stats.h"

#include "adventure/Potions.h"
#include "production/AcceleratorCatalogue.h"
#include "support/GameTest.h"

namespace zendrik {
namespace {

using namespace ItemTier;
using StatsTest = GameTest;

TEST_F(StatsTest, TheNextResearchedItemsSlotsAreSubtracted)
{
    data().CraftingSlots = 4;
    data().CraftingSlotID = {{Red, Orange, Orange, Yellow}};
    data().Items[Red] = 100;
    data().CurrentResearch = 2;
    // One red slot makes 1 per 3 seconds, and two orange slots take 10 red each per 30, so the
    // result is negative. The yellow slot takes nothing from orange, because yellow is not yet
    // researched.
    EXPECT_THAT(game.stats.Production(Red), IsAbout(1.0 / 3 - 2 * 10.0 / 30));
    EXPECT_THAT(game.stats.Production(Orange), IsAbout(2.0 / 30));
}

TEST_F(StatsTest, AShortInputGivesWhatTheStockPaysFor)
{
    data().CraftingSlots = 2;
    data().CurrentResearch = 1;
    data().Normal[AcceleratorId::CraftingSpeed] = {.Energy = 1e60, .Unlocked = true};
    data().Energy = 45;
    EXPECT_TRUE(game.stats.FastNotAffordable(Red));
    // Stock caps the rate at (4 - 1) * 2 = 6 for two slots; with 5 energy the result is 0, not a
    // negative number.
    EXPECT_EQ(game.stats.Production(Red), (4 - 1) * 2);
    data().Energy = 5;
    EXPECT_EQ(game.stats.Production(Red), 0);
}

TEST_F(StatsTest, AutomatedCauldronsCountAgainstTheirTubes)
{
    Enter(ContentLayer::Tubes);
    data().CurrentResearch = data().HighestResearch = 1;
    data().AutoBrewUnlocked[0] = data().AutoBrewToggled[0] = true;
    const LargeNumber brewed = game.potions.TotalPotionCostPerSecond(Red);
    // Without a real brewing cost the next comparison would hold even if brewing were ignored.
    ASSERT_GT(brewed, 0);
    EXPECT_THAT(game.stats.NetProduction(Red), IsAbout(0.1 - brewed));
}

} // namespace
} // namespace zendrik
