/*
 * Checks how long research takes under various speed-ups by setting player data directly and
 * reading ResearchTime, without running a frame.
 */
#include "layers/IceUpgradeIds.h"
#include "premium/IAPManager.h"
#include "production/NewAccelerators.h"
#include "production/Research.h"
#include "support/GameTest.h"

namespace zendrik {
namespace {

using ResearchSpeedTest = GameTest;

TEST_F(ResearchSpeedTest, TheSwitchesAndTheAdMultiply)
{
    data().CraftingResearchAdTimer = 60;
    premiumData().PermanentBoostsToggled[PermanentBoost::Research] = true;
    data().IceNormalUpgradeBought[IceUpgradeId::ResearchSpeed] = true;
    data().IceNormalUpgradeToggled[IceUpgradeId::ResearchSpeed] = true;
    // Together the three boosts divide the time by 200, so the 20,000 of a blue item becomes 100.
    EXPECT_EQ(game.research.ResearchTime(ItemTier::Blue), 20'000 / 200);
}

TEST_F(ResearchSpeedTest, OnlyTubesWaitForTheAcceleratorToBeUnlocked)
{
    data().Normal[AcceleratorId::ResearchSpeed].Energy = 1e30;
    EXPECT_LT(game.research.ResearchTime(ItemTier::Red), 10);

    Enter(ContentLayer::Tubes);
    // On Tubes the same energy leaves the time at 10 until Unlocked is set, while on Flasks it
    // worked at once.
    data().Normal[AcceleratorId::ResearchSpeed].Energy = 1e30;
    EXPECT_EQ(game.research.ResearchTime(ItemTier::Red), 10);
    data().Normal[AcceleratorId::ResearchSpeed].Unlocked = true;
    EXPECT_LT(game.research.ResearchTime(ItemTier::Red), 10);
}

TEST_F(ResearchSpeedTest, EveryDiamondUpgradeButTheIceOneHelps)
{
    using enum FlaskDiamondUpgrade;
    for (FlaskDiamondUpgrade upgrade : {Crafting, Prestige, Fire, Ice, Assembly}) {
        // Clearing the levels first leaves one upgrade active per pass, so a shorter time can be
        // put down to it alone.
        premiumData().DiamondFlaskUpgradeLevels = {};
        premiumData().DiamondFlaskUpgradeLevels[upgrade] = 3;
        EXPECT_EQ(game.research.ResearchTime(ItemTier::Red) < 10, upgrade != Ice);
    }
}

} // namespace
} // namespace zendrik
