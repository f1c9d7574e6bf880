/*
 * Tests how diamonds are earned, spent and refunded in the two layers' shops. Most tests write the
 * premium and layer records directly, run a frame so that the shop notices, and then buy or reset.
 * Diamonds from shared sources count in full for both layers, while spending is recorded for each
 * layer apart. A cooldown limits the refunds.
 */
#include "premium/IAPManager.h"
#include "support/GameTest.h"
#include "ui/Navigation.h"

namespace zendrik {
namespace {

using enum ContentLayer;

constexpr int CraftingGroup = static_cast<int>(DiamondGroup::Crafting);
constexpr int FlaskSpecial = static_cast<int>(FlaskDiamondUpgrade::Special);

class DiamondShopTest : public GameTest {
protected:
    IAPManager& shop = game.shop;
};

TEST_F(DiamondShopTest, SharedDiamondsCanBeSpentOnceOnEachLayer)
{
    premiumData().DiamondsEarned = 7;
    premiumData().DiamondGeneralAchievements = 3;
    EXPECT_EQ(shop.EnergyBoostToGet(Flasks), 10);
    EXPECT_EQ(shop.EnergyBoostToGet(Tubes), 11);

    // This spends for the active layer only: the Flasks go from 1 to 1 + 10 = 11. The shared ten
    // remain for the Tubes, which then hold 10 + 20 = 30.
    shop.SpendAllDiamondsOnEnergy();
    premiumData().DiamondFlasksAds = 1;
    premiumData().DiamondTubesAchievements = 20;
    EXPECT_EQ(shop.DiamondFlaskEnergyBoost(), 11);
    EXPECT_EQ(shop.DiamondTubeEnergyBoost(), 1);
    EXPECT_EQ(shop.CurrentDiamondFlasks(), 1);
    EXPECT_EQ(shop.CurrentDiamondTubes(), 30);
}

TEST_F(DiamondShopTest, AnUnlockedUpgradeCostsFourTimesMoreWithEachLevel)
{
    premiumData().DiamondsEarned = 6;
    Frame();
    EXPECT_FALSE(shop.CanBuyDiamondUpgrade());

    // The energy unlocks the row, but only once a frame has run.
    data().TotalEnergy = 1e8;
    Frame();
    EXPECT_TRUE(shop.CanBuyDiamondUpgrade());
    // The first two levels cost 1 and 4, which leaves 1 of 6. The third would cost 16 and is
    // refused, so the effect is 1 + 2 = 3.
    for (int press = 0; press < 3; ++press)
        shop.BuyDiamondUpgrade(Flasks, CraftingGroup);
    EXPECT_EQ(shop.CurrentDiamondFlasks(), 1);
    EXPECT_EQ(shop.DiamondUpgradeEffect(DiamondGroup::Crafting), 3);
    EXPECT_FALSE(shop.CanBuyDiamondUpgrade());
}

TEST_F(DiamondShopTest, ARowUnlocksOnItsOwnLayerAndStaysUnlocked)
{
    constexpr int PrestigeGroup = static_cast<int>(DiamondGroup::Prestige);
    // The Tubes have enough but are not active, and the active Flasks are one short of 250, so
    // neither row may open.
    game.controller.playerData.Tubes.GoldenItems = 250;
    data().GoldenItems = 249;
    Frame();
    EXPECT_FALSE(shop.IsUnlocked(Flasks, PrestigeGroup));
    EXPECT_FALSE(shop.IsUnlocked(Tubes, PrestigeGroup));

    Enter(Tubes);
    Frame();
    // Once a frame has opened the row, losing the golden items must not close it.
    data().GoldenItems = 0;
    Frame();
    EXPECT_TRUE(shop.IsUnlocked(Tubes, PrestigeGroup));
}

TEST_F(DiamondShopTest, TheSpecialUpgradeIsBoughtOnceAndCompoundsWhereIceIsUnlocked)
{
    premiumData().DiamondsEarned = 100;
    premiumData().DiamondFlaskUpgradeLevels[FlaskDiamondUpgrade::Fire] = 3;
    premiumData().DiamondFlasksEnergySpent = 2;
    data().IceUnlocked = true;
    Frame();
    EXPECT_EQ(shop.DiamondUpgradeEffect(DiamondGroup::Fire), 4);

    shop.BuyDiamondUpgrade(Flasks, FlaskSpecial);
    // The second purchase must be refused, so the amount spent stays at 1.
    shop.BuyDiamondUpgrade(Flasks, FlaskSpecial);
    EXPECT_EQ(premiumData().DiamondFlasksSpent, 1);
    EXPECT_FALSE(shop.CanBuyDiamondUpgrade());
    // Three levels give 1 + 3 = 4 when they add and 2 x 2 x 2 = 8 when they compound. The two
    // diamonds spent on energy go from 1 + 2 = 3 to 1.5 x 1.5 = 2.25.
    EXPECT_EQ(shop.DiamondUpgradeEffect(DiamondGroup::Fire), 8);
    EXPECT_THAT(shop.DiamondFlaskEnergyBoost(), IsAbout(2.25));

    // No frame follows, so compounding must depend on the flag as it stands when the effect is
    // read.
    data().IceUnlocked = false;
    EXPECT_EQ(shop.DiamondUpgradeEffect(DiamondGroup::Fire), 4);
    EXPECT_EQ(shop.DiamondFlaskEnergyBoost(), 3);
}

TEST_F(DiamondShopTest, AResetRefundsEverythingAtMostOnceAnHour)
{
    premiumData().DiamondsEarned = 10;
    data().TotalEnergy = 1e8;
    Frame();
    shop.BuyDiamondUpgrade(Flasks, CraftingGroup);
    shop.SpendAllDiamondsOnEnergy();
    // This reset has to be refused, because the cooldown is already running: one diamond went to
    // the upgrade and nine to energy, and none come back.
    shop.ResetFlaskUpgrades();
    EXPECT_EQ(shop.CurrentDiamondFlasks(), 0);

    premiumData().ResetFlaskUpgradesCooldown = 1;
    // The cooldown of one second must end within 1.1 seconds even at the slowest game speed.
    app.timeScale = MinGameSpeed;
    Wait(1.1);
    shop.ResetFlaskUpgrades();
    EXPECT_EQ(shop.CurrentDiamondFlasks(), 10);
    EXPECT_EQ(shop.UpgradeLevel(Flasks, CraftingGroup), 0);
    EXPECT_EQ(shop.DiamondFlaskEnergyBoost(), 1);
    EXPECT_EQ(premiumData().ResetFlaskUpgradesCooldown, 3600);
}

TEST_F(DiamondShopTest, OverspendingIsRefundedAsSoonAsTheCooldownAllows)
{
    premiumData().DiamondsEarned = 2;
    premiumData().DiamondTubesSpent = 5;
    premiumData().ResetTubeUpgradesCooldown = 1;
    Enter(Tubes);
    Wait(0.5);
    // The balance is 2 - 5 = -3, and spending must leave a negative balance as it is.
    shop.SpendAllDiamondsOnEnergy();
    EXPECT_EQ(shop.CurrentDiamondTubes(), -3);
    // The cooldown has now run out, and the refund comes without a call to reset: the 5 return and
    // 2 remain.
    Wait(1);
    EXPECT_EQ(shop.CurrentDiamondTubes(), 2);
}

TEST_F(DiamondShopTest, AnOldRecordIsRefundedOnce)
{
    premiumData().UsesNewDiamondShop = false;
    // Both passes start from the same amounts, so only the flag that the first StartIAP sets can
    // make the second keep its 5.
    for (const double spentAfterwards : {0, 5}) {
        premiumData().DiamondFlasksSpent = 5;
        premiumData().ResetFlaskUpgradesCooldown = 0;
        shop.StartIAP();
        EXPECT_EQ(premiumData().DiamondFlasksSpent, spentAfterwards);
    }
}

TEST_F(DiamondShopTest, TheEnergyLockOpensOnTheUpgradesPageOfItsLayer)
{
    data().Energy = 2e100;
    Frame();
    // The energy is sufficient, but a frame away from the upgrades page must not open the lock.
    EXPECT_FALSE(data().DiamondShopEnergyUnlocked);
    game.navigation.Show(Panel::DiamondShopUpgrades);
    Frame();
    EXPECT_TRUE(data().DiamondShopEnergyUnlocked);
    EXPECT_FALSE(game.controller.playerData.Tubes.DiamondShopEnergyUnlocked);
}

TEST_F(DiamondShopTest, APoolBeyondADoubleLeavesTheSpendingFinite)
{
    // A double ends near 1.8e308. The pool of 1e400 and the price at level 600, about 1e361, both
    // lie beyond it, so neither purchase may reach the record of what was spent.
    premiumData().DiamondsEarned = LargeNumber::Scientific(1, 400);
    premiumData().DiamondFlaskUpgradeLevels[CraftingGroup] = 600;
    data().TotalEnergy = 1e8;
    Frame();
    shop.BuyDiamondUpgrade(Flasks, CraftingGroup);
    shop.SpendAllDiamondsOnEnergy();
    EXPECT_EQ(premiumData().DiamondFlasksSpent, 0);
}

} // namespace
} // namespace zendrik
