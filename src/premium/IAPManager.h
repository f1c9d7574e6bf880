#pragma once

#include "core/Feature.h"
#include "core/PerLevel.h"
#include "premium/ShopIds.h"

#include <span>

namespace zendrik {

/// The Diamond shop: a pool of diamonds for each layer, the upgrades that it buys, and the permanent boosts.
class IAPManager : public Feature {
public:
    /// The Energy to be seen on the upgrades page before diamonds can be poured into Energy.
    static constexpr LargeNumber EnergyLockGoal = 1e100;
    static constexpr double ResetCooldownSeconds = 3600;

    using Feature::Feature;

    void StartIAP();
    void Update();

    // Balances
    /// The diamonds that count for both layers.
    double TotalDiamonds() const;
    double TotalDiamonds(ContentLayer pool) const;
    /// Negative while more has been spent than the layer now has.
    double CurrentDiamonds(ContentLayer pool) const;
    double CurrentDiamondFlasks() const { return CurrentDiamonds(ContentLayer::Flasks); }
    double CurrentDiamondTubes() const { return CurrentDiamonds(ContentLayer::Tubes); }

    // Effects
    /// The active layer's upgrade of that group; 1 on the Cylinders.
    LargeNumber DiamondUpgradeEffect(DiamondGroup group) const;
    LargeNumber DiamondFlaskUpgradeEffect(FlaskDiamondUpgrade id) const;
    LargeNumber DiamondTubeUpgradeEffect(TubeDiamondUpgrade id) const;
    LargeNumber DiamondFlaskEnergyBoost() const { return EnergyBoost(ContentLayer::Flasks); }
    LargeNumber DiamondTubeEnergyBoost() const { return EnergyBoost(ContentLayer::Tubes); }
    LargeNumber EnergyBoost(ContentLayer pool) const;
    LargeNumber EnergyBoostToGet(ContentLayer pool) const;
    /// Whether the special upgrade is at work, so that each level multiplies rather than adds.
    bool IsCompounding(ContentLayer pool) const;

    // Upgrades, by their place in the layer's list
    int UpgradeLevel(ContentLayer pool, int id) const { return Levels(pool)[id]; }
    double UpgradeCost(ContentLayer pool, int id) const;
    LargeNumber UpgradeEffect(ContentLayer pool, int id) const;
    bool IsSpecial(ContentLayer pool, int id) const { return id == std::ssize(Levels(pool)) - 1; }
    bool IsUnlocked(ContentLayer pool, int id) const { return SideOf(pool).unlocked[id]; }
    bool IsMaxed(ContentLayer pool, int id) const { return IsSpecial(pool, id) && UpgradeLevel(pool, id) > 0; }
    bool CanBuy(ContentLayer pool, int id) const;
    void BuyDiamondUpgrade(ContentLayer pool, int id);
    /// Whether any upgrade of the active layer can be bought.
    bool CanBuyDiamondUpgrade() const;

    bool CanSpendOnEnergy() const;
    void SpendAllDiamondsOnEnergy();

    /// A reset refunds all that the layer has spent. It does nothing until its cooldown has run out.
    bool CanReset(ContentLayer pool) const;
    void ResetUpgrades(ContentLayer pool);
    void ResetFlaskUpgrades() { ResetUpgrades(ContentLayer::Flasks); }
    void ResetTubeUpgrades() { ResetUpgrades(ContentLayer::Tubes); }

    // Switches
    bool PermanentBoostOn(PermanentBoost boost) const
    {
        return boost == PermanentBoost::GameSpeed || premiumData().PermanentBoostsToggled[boost];
    }
    bool AdPerkOn(AdPerk perk) const { return premiumData().AdsToggled[perk]; }
    void Toggle(PermanentBoost boost);
    void Toggle(AdPerk perk);

private:
    /// What is known of a layer's list without being saved.
    struct Side {
        Array<bool, TubeDiamondUpgradeCount> unlocked{};
        Array<PerLevel<int>, TubeDiamondUpgradeCount> doublings;
        PerLevel<double> compoundEnergyBoost;
    };

    const Side& SideOf(ContentLayer pool) const { return pool == ContentLayer::Flasks ? flasks : tubes; }
    std::span<int> Levels(ContentLayer pool) const;
    void RefundOverspending(ContentLayer pool);
    void UnlockRows();

    Side flasks;
    Side tubes;
};

} // namespace zendrik
