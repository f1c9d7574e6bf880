#pragma once

#include "core/Feature.h"
#include "layers/FireUpgradeTable.h"

#include <string>

namespace zendrik {

enum class FuelUpgrade {
    FuelGains, ///< Paid with Fire.
    BurnSpeed, ///< Paid with Fuel.
};

/// Research gives Fuel, Fuel burns into Fire without being used up, and Fire buys upgrades.
class Fire : public Feature {
public:
    using Feature::Feature;

    void StartFire() { CurrentBurnTime = 0; }
    void Update();

    // Burning

    /// Seconds from one burn to the next.
    float BurnTime() const;
    LargeNumber FireReward() const;
    LargeNumber FirePerSecond() const { return FireReward() / BurnTime(); }
    bool IsBurning() const { return data().Fuel > 0 && data().FireUnlocked && !data().FreezeMode; }
    bool IsAdRunning() const { return data().FireBurningAdTimer > 0; }
    /// What multiplies Fire and is lost on entering Freeze Mode: upgrades, accelerators, samples and skills.
    LargeNumber EarnedBoost() const;
    /// What multiplies Fire whatever the run: the ad, the permanent boost and the Diamond shop.
    LargeNumber PremiumBoost() const;
    /// For completing the research of `tier`.
    LargeNumber FuelGains(int tier) const;
    /// Tests no upgrade: its readers do.
    LargeNumber EnergyBoost() const;
    std::string FireItem() const { return ItemTag(ItemPicture::Fire); }
    std::string FuelItem() const { return ItemTag(ItemPicture::Fuel); }

    LargeNumber FuelUpgradeCost(FuelUpgrade id) const;
    bool IsOffered(FuelUpgrade id) const;
    bool CanBuy(FuelUpgrade id) const { return Purse(id) >= FuelUpgradeCost(id); }
    void BuyFuelUpgrade(FuelUpgrade id);

    // Upgrades

    int Level(FireUpgrade upgrade) const { return SavedLevel(upgrade); }
    bool Owns(FireUpgrade upgrade) const { return Level(upgrade) > 0; }
    /// What each level of a boost multiplies by.
    double Base(FireUpgrade upgrade) const;
    /// The factor of an upgrade that multiplies with every level: 1.5^level for `GoldenGains`.
    LargeNumber PowBoost(FireUpgrade upgrade) const;
    double LinearBoost(FireUpgrade upgrade) const;
    LargeNumber UpgradeCost(FireUpgrade upgrade) const { return PriceOf(upgrade, layer(), Level(upgrade)); }
    bool Maxed(FireUpgrade upgrade) const { return Level(upgrade) >= KindOf(upgrade).limit; }
    bool HasRow(FireUpgrade upgrade) const;
    bool Buyable(FireUpgrade upgrade) const { return !Maxed(upgrade) && data().Fire >= UpgradeCost(upgrade); }

    void BuyUpgrade(FireUpgrade upgrade);
    /// Buys down the list, each upgrade as often as Fire allows. An amount that is not finite buys nothing.
    void BuyMax();
    /// The side bar's badge test. With the ice autobuyer on, it also buys one level of the first upgrade it finds.
    bool CanBuy();
    /// After a purchase with Fire, and when the screen opens.
    void UpdateFireUpgradeUI();

    void ToggleAutoPrestige() { data().AutoPrestige = !data().AutoPrestige; }
    void ToggleBoughtUpgrades() { data().ViewBoughtUpgrades = !data().ViewBoughtUpgrades; }

    /// Game seconds since the last burn.
    double CurrentBurnTime = 0;

private:
    void ShareTubeUpgrades();
    void Burn();
    LargeNumber& Purse(FuelUpgrade id) const { return id == FuelUpgrade::FuelGains ? data().Fire : data().Fuel; }

    int& SavedLevel(FireUpgrade upgrade) const
    {
        Data& record = data();
        return UpgradeEntry(upgrade, record.NormalUpgradeLevel, record.FlaskUniqueUpgradeLevel,
                            record.TubesUniqueUpgradeLevel);
    }
    void PayForLevel(FireUpgrade upgrade);
    void TakeNegligibleLevels(FireUpgrade upgrade);
};

} // namespace zendrik
