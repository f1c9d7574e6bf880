#pragma once

#include "core/Feature.h"
#include "layers/IceUpgradeTable.h"

#include <string>

namespace zendrik {

/// Freeze Mode, a run without the layer's long-term progress, pays Ice; Ice buys makers and upgrades.
class Ice : public Feature {
public:
    using Feature::Feature;

    static constexpr LargeNumber MostIceGains = 1e100;

    void StartIce();
    void Update();

    // Freeze Mode

    bool CanEnter() const;
    /// Leaves Freeze Mode, or enters it if `CanEnter`. Either ends in a prestige.
    void ToggleFreeze();
    /// The player's button: leaves at once, but asks before entering.
    void ToggleFreezeConfirm();
    void QueueFreezeMode() { QueueFreeze = !QueueFreeze; }
    /// Ends a run with no Ice paid and no prestige, and puts the parked state back. Does nothing outside Freeze Mode.
    void AbandonFreeze();

    /// What leaving now would pay.
    LargeNumber IceGains() const;
    /// Fire per second in Freeze Mode.
    LargeNumber FireGains() const;
    /// What a new run would start with.
    LargeNumber BaseFireGains() const;
    LargeNumber IceEnergyNonFreezeMode() const;
    /// `IceEnergyNonFreezeMode` while it applies, else 1.
    LargeNumber EnergyBoost() const;
    std::string IceItem() const { return ItemTag(ItemPicture::Ice); }

    /// Freeze Mode is to be entered at the next prestige.
    bool QueueFreeze = false;
    bool FreezeModeConfirmPopup = false;

    // Makers, one for each tier

    /// In Energy.
    LargeNumber IceMakerUnlockCost(int tier) const;
    /// In Ice.
    LargeNumber IceMakerUpgradeCost(int tier) const;
    LargeNumber IceMakerUpgradeEffect(int tier) const;
    /// For Red the Energy multiplier; for the others the ice per second added to the maker below.
    LargeNumber IceMakerEffect(int tier) const;
    bool Unlockable(int tier) const;
    bool Upgradable(int tier) const;
    bool CanBuyIceMaker() const;

    void Unlock(int tier);
    void Upgrade(int tier);
    void BuyMaxIceMaker();
    /// Runs the chain of makers for that much game time.
    void RunIceMakers(LargeNumber seconds);

    // Upgrades

    bool Bought(IceUpgrade upgrade) const { return FlagsOf(upgrade).bought; }
    /// Bought and switched on.
    bool IsOn(IceUpgrade upgrade) const { return Bought(upgrade) && FlagsOf(upgrade).toggled; }
    LargeNumber UpgradeCost(IceUpgrade upgrade) const;
    bool HasRow(IceUpgrade upgrade) const;
    bool Buyable(IceUpgrade upgrade) const;
    bool CanBuy() const;

    /// Buys the upgrade, which leaves it off; from then on switches it.
    void BuyUpgrade(IceUpgrade upgrade);
    /// Offers every row again, unless the Fire screen is there to hide one.
    void UpdateIceUpgradeUI();

private:
    void EnterFreeze();
    void LeaveFreeze();
    void AdvanceRun();
    void Earn(LargeNumber ice);
    LargeNumber FireFromIce(double icePerFire) const;
    LargeNumber SharedMakerBoost() const;

    struct Flags {
        bool& bought;
        bool& toggled;
    };
    Flags FlagsOf(IceUpgrade upgrade) const
    {
        Data& record = data();
        return {UpgradeEntry(upgrade, record.IceNormalUpgradeBought, record.IceFlasksUniqueUpgradeBought,
                             record.IceTubesUniqueUpgradeBought),
                UpgradeEntry(upgrade, record.IceNormalUpgradeToggled, record.IceFlasksUniqueUpgradeToggled,
                             record.IceTubesUniqueUpgradeToggled)};
    }

    void Automate();
    void AutomateAccelerators();
    void AutomateAssembly();

    /// The Fire screen never shows this row; once it has been there, the row does not count for the badge either.
    bool autoDeployRowHidden = false;
};

} // namespace zendrik
