/*
 * Plays small scenes on the ice layer of a whole game: a test writes balances and levels straight
 * into the save data, calls the Ice object that works on the same data, and compares what comes
 * back. Amounts are picked so that prices and factors come out exact. The automations run from
 * Ice::Update, so a test switches them on first and then calls it once.
 */
#include "layers/Ice.h"

#include "layers/Fire.h"
#include "support/GameTest.h"
#include "ui/Navigation.h"

namespace zendrik {
namespace {

using namespace ItemTier;

class IceTest : public GameTest {
protected:
    IceTest() { game.controller.playerData.Flasks.IceUnlocked = game.controller.playerData.Tubes.IceUnlocked = true; }

    // Overwrites the balance with the exact price, so the first call pays and leaves the upgrade
    // off, and the second turns it on for free.
    void SwitchOn(IceUpgrade upgrade)
    {
        data().Ice = ice.UpgradeCost(upgrade);
        ice.BuyUpgrade(upgrade);
        ice.BuyUpgrade(upgrade);
    }

    Ice& ice = game.ice;
};

TEST_F(IceTest, AMakerFeedsTheOneBelowEvenWhileThatIsLocked)
{
    data().Energy = LargeNumber::Scientific(3, 1'450);
    ice.Unlock(Orange);
    ice.Unlock(Orange);
    // Three less one: both calls together cost 1e1450, so the repeated unlock is not charged
    // again.
    EXPECT_EQ(data().Energy, LargeNumber::Scientific(2, 1'450));

    data().IceMakerIce[Red] = -5;
    ice.RunIceMakers(2);
    // The run of 2 ends at 2 and not at -3, so a negative stock counts as zero. The effect 27 is
    // (2 + 1) cubed.
    EXPECT_EQ(data().IceMakerIce[Red], 2);
    EXPECT_EQ(ice.IceMakerEffect(Red), 27);

    data().IceUnlocked = false;
    EXPECT_EQ(ice.IceMakerEffect(Red), 1);
    EXPECT_EQ(ice.IceMakerEffect(Orange), 0);
}

TEST_F(IceTest, BuyMaxTakesUpToTwentyUpgradesOfEachUnlockedMaker)
{
    data().IceMakerUnlocked[Red] = data().IceMakerUnlocked[Orange] = true;
    // Pays for three levels of Red, 11,100 together, and one of Orange at 5,000.
    data().Ice = 11'100 + 5'000;
    ice.BuyMaxIceMaker();
    EXPECT_EQ(data().IceMakerUpgrade, (Array<int, TierCount>{3, 1}));
    EXPECT_THAT(ice.IceMakerEffect(Red), IsAbout(64 * 125));
    EXPECT_FALSE(ice.CanBuyIceMaker());

    // With endless ice the limit per call shows: 3 + 20 and 1 + 20.
    data().Ice = LargeNumber::Infinity();
    ice.BuyMaxIceMaker();
    EXPECT_EQ(data().IceMakerUpgrade, (Array<int, TierCount>{23, 21}));
}

TEST_F(IceTest, TubeFireUpgradesSpeedOnlyTheFlasksMakers)
{
    Enter(ContentLayer::Tubes);
    data().TubesUniqueUpgradeLevel.fill(1);
    data().Runtime = 100;
    Frame();
    EXPECT_EQ(ice.IceMakerEffect(Red), 1);

    Enter(ContentLayer::Flasks);
    data().FreezeModeTime = 1;
    data().Runtime = 2;
    globalData().Playtime = 4;
    // The factors are the three times plus one: 1 + 1, 2 + 1 and 4 + 1. As they are different
    // primes, none can drop out or count twice unnoticed.
    EXPECT_EQ(ice.IceMakerEffect(Red), 2 * 3 * 5);
}

TEST_F(IceTest, AnUpgradeIsBoughtOffAndThenSwitchesForFree)
{
    data().Ice = 2'500;
    ice.BuyUpgrade(IceUpgradeId::ResearchSpeed);
    EXPECT_TRUE(ice.Bought(IceUpgradeId::ResearchSpeed));
    EXPECT_FALSE(ice.IsOn(IceUpgradeId::ResearchSpeed));
    ice.BuyUpgrade(IceUpgradeId::ResearchSpeed);
    EXPECT_TRUE(ice.IsOn(IceUpgradeId::ResearchSpeed));
    EXPECT_EQ(data().Ice, 1'500);
    EXPECT_FALSE(ice.CanBuy());
}

TEST_F(IceTest, HiddenRowsAreNotForSale)
{
    Enter(ContentLayer::Tubes);
    // Ample ice, so that a refusal comes from the row being hidden and not from its price.
    data().Ice = 1e30;
    game.navigation.Go(NavEntry::Fire);
    EXPECT_FALSE(ice.Buyable(TubeIceUpgrade::AutoUpgradeAutoDeploy));
    EXPECT_FALSE(ice.Buyable(FlaskIceUpgrade::AutoUpgradeJuice));
    EXPECT_TRUE(ice.CanBuy());

    data().IceUnlocked = false;
    EXPECT_FALSE(ice.CanBuy());

    data().IceUnlocked = true;
    Enter(ContentLayer::Cylinders);
    EXPECT_FALSE(ice.CanBuy());
    EXPECT_FALSE(ice.Buyable(IceUpgradeId::ResearchSpeed));
}

TEST_F(IceTest, AutomationsUnlockEveryAffordableAcceleratorAndGeneratorInOneFrame)
{
    data().Energy = data().Fire = LargeNumber::Scientific(1, 9'000);
    data().MasteryUnlocked = true;
    ice.Update();
    EXPECT_FALSE(data().Normal.front().Unlocked);

    SwitchOn(IceUpgradeId::AutoUnlockAccelerators);
    SwitchOn(IceUpgradeId::AutobuyGenerators);
    ice.Update();
    EXPECT_TRUE(data().Normal.back().Unlocked);
    EXPECT_TRUE(data().Booster.front().Unlocked);
    EXPECT_FALSE(data().Item.front().Unlocked);
    EXPECT_TRUE(data().Item.front().GeneratorUnlocked);
}

TEST_F(IceTest, AutomationsRunTheAssembly)
{
    data().Energy = 1e101;
    data().MasteryTiers[Red] = 1;
    for (const FlaskIceUpgrade id :
         {FlaskIceUpgrade::AutoUpgradeJuice, FlaskIceUpgrade::AutoAssignJuice, FlaskIceUpgrade::AutoUnlockSamples})
        SwitchOn(id);
    ice.Update();
    // Three caps rise, but juice is assigned to the first tier alone.
    EXPECT_EQ(data().AssemblyJuiceMysticalCap, (Array<int, TierCount>{1, 1, 1}));
    EXPECT_EQ(data().AssemblyJuiceMystical, (Array<int, TierCount>{1}));
    EXPECT_EQ(data().AssemblySamplesAutomatingToggled, (Array<bool, TierCount>{true}));
}

} // namespace
} // namespace zendrik
