/*
 * Prices and runs the chain of ice makers. A maker above Red makes ice for the maker one tier
 * below it, while Red's effect is an Energy multiplier. Output grows with the cube of the ice a
 * maker holds, so both the chain and purchases, which add one ice each, raise it. Unlocking is
 * paid in Energy and upgrading in Ice, and each purchase checks its own condition before it
 * charges.
 */
#include "layers/FireUpgradeIds.h"
#include "layers/Ice.h"
#include "premium/IAPManager.h"

namespace zendrik {
namespace {

struct MakerPrices {
    int unlockExponent; ///< Unlocking costs ten to this power.
    double upgradeBase;
    double upgradeMult;
};

// clang-format off
constexpr auto Prices = Table<Array<MakerPrices, TierCount>>({
    // Flasks
    Table<MakerPrices>({
        {.unlockExponent = 1'000,   .upgradeBase = 100,  .upgradeMult = 10},
        {.unlockExponent = 1'450,   .upgradeBase = 5000, .upgradeMult = 5},
        {.unlockExponent = 1'600,   .upgradeBase = 1e4,  .upgradeMult = 7.5},
        {.unlockExponent = 2'000,   .upgradeBase = 1e6,  .upgradeMult = 10},
        {.unlockExponent = 4'000,   .upgradeBase = 1e8,  .upgradeMult = 15},
        {.unlockExponent = 10'000,  .upgradeBase = 1e15, .upgradeMult = 1000},
        {.unlockExponent = 100'000, .upgradeBase = 1e25, .upgradeMult = 1e5},
        {.unlockExponent = 200'000, .upgradeBase = 1e50, .upgradeMult = 1e10},
        {.unlockExponent = 500'000, .upgradeBase = 1e75, .upgradeMult = 1e25},
    }),
    // Tubes
    Table<MakerPrices>({
        {.unlockExponent = 1'250,   .upgradeBase = 100,  .upgradeMult = 10},
        {.unlockExponent = 1'500,   .upgradeBase = 5000, .upgradeMult = 5},
        {.unlockExponent = 1'600,   .upgradeBase = 1e4,  .upgradeMult = 7.5},
        {.unlockExponent = 2'000,   .upgradeBase = 1e6,  .upgradeMult = 10},
        {.unlockExponent = 3'500,   .upgradeBase = 1e8,  .upgradeMult = 15},
        {.unlockExponent = 5'000,   .upgradeBase = 1e15, .upgradeMult = 25},
        {.unlockExponent = 12'000,  .upgradeBase = 1e20, .upgradeMult = 100},
        {.unlockExponent = 100'000, .upgradeBase = 1e50, .upgradeMult = 1e10},
        {.unlockExponent = 250'000, .upgradeBase = 1e75, .upgradeMult = 1e25},
    }),
});
// clang-format on
constexpr MakerPrices CylinderPrices{.unlockExponent = 0, .upgradeBase = 1, .upgradeMult = 1};

constexpr double BoostPerUpgrade = 5;
constexpr int UpgradesPerBuyMax = 20;

const MakerPrices& PricesOf(ContentLayer layer, int tier)
{
    // Layers without a table of their own fall back to flat prices: unlocking costs ten to the
    // power 0, which is 1, and an upgrade stays at 1 however many are owned.
    return Prices.Has(layer) ? Prices[layer][tier] : CylinderPrices;
}

/// The effect of a maker that is not running: no boost from Red, no ice from the others.
LargeNumber IdleEffect(int tier)
{
    return tier == ItemTier::Red ? 1 : 0;
}

} // namespace

LargeNumber Ice::IceMakerUnlockCost(int tier) const
{
    // Built from mantissa and exponent because powers such as 1,000 are far beyond what a double
    // can hold.
    return LargeNumber::Scientific(1, PricesOf(layer(), tier).unlockExponent);
}

LargeNumber Ice::IceMakerUpgradeCost(int tier) const
{
    const MakerPrices& prices = PricesOf(layer(), tier);
    // The first Flasks row costs 100 for its first upgrade, 1,000 for the second and 10,000 for
    // the third.
    return prices.upgradeBase * Pow(prices.upgradeMult, data().IceMakerUpgrade[tier]);
}

LargeNumber Ice::IceMakerUpgradeEffect(int tier) const
{
    // An unlocked maker starts at 5 to the power 0, which is 1, and three upgrades make it 125. A
    // locked one above Red gives 0, which wipes out the whole product in IceMakerEffect.
    return data().IceMakerUnlocked[tier] ? Pow(BoostPerUpgrade, data().IceMakerUpgrade[tier]) : IdleEffect(tier);
}

LargeNumber Ice::IceMakerEffect(int tier) const
{
    if (!data().IceUnlocked)
        return IdleEffect(tier);
    // Red counts one ice more than it holds, so that an empty Red still multiplies by 1 instead of
    // 0. Holding 2 ice, Red cubes 3 to get 27, while another maker cubes 2 to get 8.
    const LargeNumber held = data().IceMakerIce[tier] + IdleEffect(tier);
    return held * held * held * IceMakerUpgradeEffect(tier) * SharedMakerBoost()
           * game.shop.DiamondUpgradeEffect(DiamondGroup::Ice);
}

LargeNumber Ice::SharedMakerBoost() const
{
    if (layer() != ContentLayer::Flasks)
        return 1;
    // An upgrade at level 1 turns elapsed seconds into a factor: 59 seconds give 60. The added 1
    // keeps the product from becoming zero at the start of a run.
    const auto factor = [this](SharedFireUpgrade id, LargeNumber seconds) {
        return globalData().FireTubeSharedUpgradeLevels[id] == 1 ? seconds + 1 : 1;
    };
    return factor(SharedFireUpgrade::MakersByFreezeTime, data().FreezeModeTime.Seconds())
           * factor(SharedFireUpgrade::MakersByRuntime, data().Runtime)
           * factor(SharedFireUpgrade::MakersByPlaytime, globalData().Playtime);
}

bool Ice::Unlockable(int tier) const
{
    return !data().IceMakerUnlocked[tier] && data().Energy >= IceMakerUnlockCost(tier);
}

bool Ice::Upgradable(int tier) const
{
    return data().IceMakerUnlocked[tier] && data().Ice >= IceMakerUpgradeCost(tier);
}

bool Ice::CanBuyIceMaker() const
{
    if (!data().IceUnlocked)
        return false;
    for (int tier = 0; tier < TierCount; ++tier) {
        if (Unlockable(tier) || Upgradable(tier))
            return true;
    }
    return false;
}

void Ice::Unlock(int tier)
{
    if (!Unlockable(tier))
        return;
    data().Energy -= IceMakerUnlockCost(tier);
    data().IceMakerUnlocked[tier] = true;
    // The first ice sets the maker going: the effect cubes what is held, so a maker above Red
    // would produce nothing with none.
    ++data().IceMakerIce[tier];
}

void Ice::Upgrade(int tier)
{
    if (!Upgradable(tier))
        return;
    // The price has to be taken before the upgrade count rises, as it is computed from that count;
    // the other way round, the next and higher price would be charged.
    data().Ice -= IceMakerUpgradeCost(tier);
    ++data().IceMakerIce[tier];
    ++data().IceMakerUpgrade[tier];
}

void Ice::BuyMaxIceMaker()
{
    for (int tier = 0; tier < TierCount; ++tier) {
        // Lower tiers get first claim on the Ice. Upgrade tests the price on each call, so once
        // Ice runs short the remaining rounds do nothing; the limit is 20 upgrades a tier per
        // call.
        for (int bought = 0; bought < UpgradesPerBuyMax; ++bought)
            Upgrade(tier);
    }
}

void Ice::RunIceMakers(LargeNumber seconds)
{
    // Red has no maker below it, so the loop starts at Orange. Going upwards, each maker produces
    // from the ice it held when the call began, because its own supply arrives one round later.
    // Going downwards would pass new ice through the whole chain in a single step.
    for (int tier = ItemTier::Orange; tier < TierCount; ++tier) {
        if (!data().IceMakerUnlocked[tier])
            continue;
        LargeNumber& below = data().IceMakerIce[tier - 1];
        // A negative amount is raised to zero before the new ice is added.
        below = Max(below, 0) + IceMakerEffect(tier) * seconds;
    }
}

} // namespace zendrik
