#pragma once

#include "core/Feature.h"
#include "layers/IceUpgradeIds.h"

#include <string>

namespace zendrik {

class Ice : public Feature {
public:
    using Feature::Feature;

    void StartIce() {}                         // TODO
    void Update() {}                           // TODO
    bool CanBuy() const { return {}; }         // TODO
    bool CanBuyIceMaker() const { return {}; } // TODO

    /// Bought and switched on.
    bool IsOn(IceUpgradeId id) const { return data().IceNormalUpgradeBought[id] && data().IceNormalUpgradeToggled[id]; }
    bool IsOn(FlaskIceUpgrade id) const
    {
        return data().IceFlasksUniqueUpgradeBought[id] && data().IceFlasksUniqueUpgradeToggled[id];
    }
    bool IsOn(TubeIceUpgrade id) const
    {
        return data().IceTubesUniqueUpgradeBought[id] && data().IceTubesUniqueUpgradeToggled[id];
    }

    /// Leaves Freeze Mode, or enters it when a prestige is possible. Either ends in a prestige.
    void ToggleFreeze() {} // TODO
    /// Ends a run with no Ice paid and no prestige, and puts the parked state back. Does nothing outside Freeze Mode.
    void AbandonFreeze() {} // TODO
    /// What leaving now would pay.
    LargeNumber IceGains() const { return 0; } // TODO
    /// Fire per second in Freeze Mode.
    LargeNumber FireGains() const { return 0; }              // TODO
    LargeNumber IceEnergyNonFreezeMode() const { return 1; } // TODO
    /// `IceEnergyNonFreezeMode` while it applies, else 1.
    LargeNumber EnergyBoost() const { return 1; } // TODO
    /// For Red the Energy multiplier; for the others the ice per second added to the maker below.
    LargeNumber IceMakerEffect(int) const { return 1; } // TODO
    /// Runs the chain of makers for that much game time.
    void RunIceMakers(LargeNumber) {} // TODO
    std::string IceItem() const { return ItemTag(ItemPicture::Ice); }

    /// Freeze Mode is to be entered at the next prestige.
    bool QueueFreeze = false;
};

} // namespace zendrik
