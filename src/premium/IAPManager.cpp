/*
 * Keeps the accounts of the Diamond shop: what each pool has earned and spent, what its upgrades
 * cost and do, and when it may be reset. Balances are not stored but worked out from the earned
 * and spent totals, so a purchase only raises `spent` and a level. `Update` refunds overspent
 * pools, runs the cooldowns and unlocks rows for the active layer.
 */
#include "premium/IAPManager.h"

#include "premium/DiamondUpgrades.h"
#include "ui/Navigation.h"

#include <algorithm>
#include <cmath>

namespace zendrik {
namespace {

constexpr double CostGrowth = 4;
constexpr double CompoundUpgradeFactor = 2;
constexpr double CompoundEnergyFactor = 1.5;

} // namespace

void IAPManager::StartIAP()
{
    if (premiumData().UsesNewDiamondShop)
        return;
    ResetFlaskUpgrades();
    ResetTubeUpgrades();
    // Makes this a single conversion for each premium record.
    premiumData().UsesNewDiamondShop = true;
}

void IAPManager::Update()
{
    for (const ContentLayer pool : DiamondLayers) {
        RefundOverspending(pool);
        Timer& cooldown = premiumData().*PoolOf(pool).resetCooldown;
        cooldown = std::max(0.0, cooldown - game.RealDeltaTime);
    }
    // On the Cylinders `PoolOf` would give the Tubes' list, and its rows would be tested against
    // the wrong layer's data.
    if (HasPool(layer()))
        UnlockRows();
    if (game.navigation.IsShown(Panel::DiamondShopUpgrades) && data().Energy > EnergyLockGoal)
        data().DiamondShopEnergyUnlocked = true;
}

void IAPManager::RefundOverspending(ContentLayer pool)
{
    const double spent = premiumData().*PoolOf(pool).spent;
    // While the cooldown runs the reset is refused, and the next update tries again.
    if (spent > 0 && spent > TotalDiamonds(pool))
        ResetUpgrades(pool);
}

void IAPManager::UnlockRows()
{
    Side& side = layer() == ContentLayer::Flasks ? flasks : tubes;
    const auto upgrades = PoolOf(layer()).upgrades;
    for (std::size_t id = 0; id < upgrades.size(); ++id) {
        // Once unlocked, a row stays so, even if its measure falls below the goal later.
        if (!side.unlocked[id])
            side.unlocked[id] = upgrades[id].current(data()) >= upgrades[id].goal;
    }
}

double IAPManager::TotalDiamonds() const
{
    return premiumData().DiamondsEarned.ToDouble() + premiumData().DiamondGeneralAchievements.ToDouble();
}

double IAPManager::TotalDiamonds(ContentLayer pool) const
{
    const DiamondPool& fields = PoolOf(pool);
    // The general diamonds count in full for both pools: with 5 general, 3 from ads and 2 from
    // achievements, this pool has 10.
    return TotalDiamonds() + (premiumData().*fields.ads).ToDouble() + (premiumData().*fields.achievements).ToDouble();
}

double IAPManager::CurrentDiamonds(ContentLayer pool) const
{
    return TotalDiamonds(pool) - premiumData().*PoolOf(pool).spent;
}

std::span<int> IAPManager::Levels(ContentLayer pool) const
{
    return PoolOf(pool).levels(premiumData());
}

bool IAPManager::IsCompounding(ContentLayer pool) const
{
    // Needs Ice on the active layer as well as a level in the last row, so effects can change
    // without a purchase.
    return data().IceUnlocked && Levels(pool).back() != 0;
}

LargeNumber IAPManager::UpgradeEffect(ContentLayer pool, int id) const
{
    const int level = UpgradeLevel(pool, id);
    // At level 3 the effect is 4 when adding and 8 when compounding; at level 0 it is 1 either
    // way.
    if (!IsCompounding(pool))
        return level + 1;
    return SideOf(pool).doublings[id].Get(level, [&] { return Pow(CompoundUpgradeFactor, level); });
}

LargeNumber IAPManager::DiamondUpgradeEffect(DiamondGroup group) const
{
    return HasPool(layer()) ? UpgradeEffect(layer(), static_cast<int>(group)) : 1;
}

LargeNumber IAPManager::DiamondFlaskUpgradeEffect(FlaskDiamondUpgrade id) const
{
    return UpgradeEffect(ContentLayer::Flasks, static_cast<int>(id));
}

LargeNumber IAPManager::DiamondTubeUpgradeEffect(TubeDiamondUpgrade id) const
{
    return UpgradeEffect(ContentLayer::Tubes, static_cast<int>(id));
}

LargeNumber IAPManager::EnergyBoost(ContentLayer pool) const
{
    const double poured = premiumData().*PoolOf(pool).energySpent;
    // With 4 diamonds poured in, the boost is 5, or 1.5^4 = 5.0625 when compounding.
    if (!IsCompounding(pool))
        return poured + 1;
    return SideOf(pool).compoundEnergyBoost.Get(poured, [&] { return Pow(CompoundEnergyFactor, poured); });
}

LargeNumber IAPManager::EnergyBoostToGet(ContentLayer pool) const
{
    const double diamonds = CurrentDiamonds(pool);
    if (IsCompounding(pool))
        return Pow(CompoundEnergyFactor, diamonds);
    return pool == ContentLayer::Flasks ? diamonds : diamonds + 1;
}

double IAPManager::UpgradeCost(ContentLayer pool, int id) const
{
    // Levels cost 1, 4, 16, 64 and so on.
    return std::pow(CostGrowth, UpgradeLevel(pool, id));
}

bool IAPManager::CanBuy(ContentLayer pool, int id) const
{
    // The range comes first, because the checks after it index arrays with `id`.
    if (id < 0 || id >= std::ssize(Levels(pool)) || !IsUnlocked(pool, id) || IsMaxed(pool, id))
        return false;
    const double cost = UpgradeCost(pool, id);
    // From level 512 the cost overflows to infinity, which an infinite balance would otherwise
    // match.
    return std::isfinite(cost) && CurrentDiamonds(pool) >= cost;
}

void IAPManager::BuyDiamondUpgrade(ContentLayer pool, int id)
{
    if (!HasPool(pool) || !CanBuy(pool, id))
        return;
    // Charged before the level rises, since the cost is derived from the level.
    premiumData().*PoolOf(pool).spent += UpgradeCost(pool, id);
    ++Levels(pool)[id];
}

bool IAPManager::CanBuyDiamondUpgrade() const
{
    for (int id = 0; id < std::ssize(Levels(layer())); ++id) {
        if (CanBuy(layer(), id))
            return true;
    }
    return false;
}

bool IAPManager::CanSpendOnEnergy() const
{
    const double diamonds = CurrentDiamonds(layer());
    return HasPool(layer()) && diamonds > 0 && std::isfinite(diamonds);
}

void IAPManager::SpendAllDiamondsOnEnergy()
{
    if (!CanSpendOnEnergy())
        return;
    // Read once, because raising `spent` brings the balance to zero.
    const double diamonds = CurrentDiamonds(layer());
    premiumData().*PoolOf(layer()).energySpent += diamonds;
    premiumData().*PoolOf(layer()).spent += diamonds;
}

bool IAPManager::CanReset(ContentLayer pool) const
{
    return premiumData().*PoolOf(pool).resetCooldown <= 0;
}

void IAPManager::ResetUpgrades(ContentLayer pool)
{
    if (!CanReset(pool))
        return;
    const DiamondPool& fields = PoolOf(pool);
    premiumData().*fields.spent = 0;
    premiumData().*fields.energySpent = 0;
    premiumData().*fields.resetCooldown = ResetCooldownSeconds;
    std::ranges::fill(Levels(pool), 0);
}

void IAPManager::Toggle(PermanentBoost boost)
{
    // Game speed always counts as on, so it has no switch to flip.
    if (boost != PermanentBoost::GameSpeed)
        premiumData().PermanentBoostsToggled[boost] = !PermanentBoostOn(boost);
}

void IAPManager::Toggle(AdPerk perk)
{
    premiumData().AdsToggled[perk] = !AdPerkOn(perk);
}

} // namespace zendrik
