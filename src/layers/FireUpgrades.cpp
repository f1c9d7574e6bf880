/*
 * Buys fire upgrades and computes what their levels are worth. A single purchase, `BuyMax` and the
 * autobuyer in `CanBuy` share `Buyable` as their test and `PayForLevel` as their payment. `BuyMax`
 * first skips through levels too cheap to matter, then pays for the rest one by one. Purchases end
 * in a refresh that is passed on to the ice upgrades.
 */
#include "layers/Fire.h"
#include "layers/Ice.h"

#include <algorithm>

namespace zendrik {
namespace {

constexpr FireUpgrade Unlisted = FireUpgradeId::AutoCraftingSlotAutobuyer;
constexpr double FlaskFireGainsBase = 2.5;

/// A price this far below the purse leaves it unchanged. The margin covers the dip in the Tubes' golden gains prices.
constexpr double NegligibleShare = 1e-30;

} // namespace

double Fire::Base(FireUpgrade upgrade) const
{
    // Two levels make 2.5² = 6.25 for the Flasks, against 25 elsewhere.
    const bool weaker = upgrade == FireUpgradeId::FireGains && layer() == ContentLayer::Flasks;
    return weaker ? FlaskFireGainsBase : KindOf(upgrade).base;
}

LargeNumber Fire::PowBoost(FireUpgrade upgrade) const
{
    return Pow(Base(upgrade), Level(upgrade));
}

double Fire::LinearBoost(FireUpgrade upgrade) const
{
    return Base(upgrade) + Level(upgrade) * KindOf(upgrade).step;
}

bool Fire::HasRow(FireUpgrade upgrade) const
{
    return upgrade != Unlisted && (!Maxed(upgrade) || data().ViewBoughtUpgrades);
}

void Fire::BuyUpgrade(FireUpgrade upgrade)
{
    if (!Buyable(upgrade))
        return;
    PayForLevel(upgrade);
    UpdateFireUpgradeUI();
}

void Fire::PayForLevel(FireUpgrade upgrade)
{
    // Both lines depend on the saved level; raising it first would charge the price of the level
    // after.
    data().Fire -= UpgradeCost(upgrade);
    ++SavedLevel(upgrade);
}

void Fire::BuyMax()
{
    // Paying from an infinite purse leaves it infinite, so the loop below would run on to the
    // level limit.
    if (!data().Fire.IsFinite())
        return;
    for (const FireUpgrade upgrade : FireUpgradesOf(layer())) {
        if (KindOf(upgrade).limit == FireUpgradeKind::Unlimited)
            TakeNegligibleLevels(upgrade);
        while (Buyable(upgrade))
            PayForLevel(upgrade);
    }
    UpdateFireUpgradeUI();
}

/// Finds by bisection the millions of levels that a huge purse would pay for without noticing.
void Fire::TakeNegligibleLevels(FireUpgrade upgrade)
{
    // With 1e60 Fire, levels under 1e30 are taken without payment. The Flasks' golden gains reach
    // level 45 this way, as level 44 costs about 9.3e29 and level 45 about 3.7e30.
    const LargeNumber negligible = data().Fire * NegligibleShare;
    int& level = SavedLevel(upgrade);
    int dear = KindOf(upgrade).limit;
    while (level < dear) {
        const int middle = level + (dear - level) / 2;
        // `level` is a reference to the saved level, so the search raises it directly and leaves
        // it alone if nothing is cheap enough.
        if (PriceOf(upgrade, layer(), middle) < negligible)
            level = middle + 1;
        else
            dear = middle;
    }
}

bool Fire::CanBuy()
{
    if (!data().FireUnlocked)
        return false;
    const auto& upgrades = FireUpgradesOf(layer());
    const auto first = std::find_if(upgrades.begin(), upgrades.end(),
                                    [this](FireUpgrade upgrade) { return upgrade != Unlisted && Buyable(upgrade); });
    if (first == upgrades.end())
        return false;
    if (game.ice.IsOn(IceUpgradeId::AutobuyFireUpgrades))
        BuyUpgrade(*first);
    // Stays true even if the autobuyer has just spent the Fire.
    return true;
}

void Fire::UpdateFireUpgradeUI()
{
    game.ice.UpdateIceUpgradeUI();
}

} // namespace zendrik
