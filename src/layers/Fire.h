#pragma once

#include "core/Feature.h"
#include "layers/FireUpgradeIds.h"

#include <string>

namespace zendrik {

class Fire : public Feature {
public:
    using Feature::Feature;

    void StartFire() {}          // TODO
    void Update() {}             // TODO
    bool CanBuy() { return {}; } // TODO

    int Level(FireUpgradeId id) const { return data().NormalUpgradeLevel[id]; }
    int Level(FlaskFireUpgrade id) const { return data().FlaskUniqueUpgradeLevel[id]; }
    int Level(TubeFireUpgrade id) const { return data().TubesUniqueUpgradeLevel[id]; }
    bool Owns(auto id) const { return Level(id) > 0; }
    /// The factor of an upgrade that multiplies with every level: 1.5^level for `GoldenGains`.
    LargeNumber PowBoost(FireUpgradeId) const { return 1; }    // TODO
    LargeNumber PowBoost(FlaskFireUpgrade) const { return 1; } // TODO
    LargeNumber PowBoost(TubeFireUpgrade) const { return 1; }  // TODO

    LargeNumber FirePerSecond() const { return 0; } // TODO
    LargeNumber FuelGains(int) const { return 1; }  // TODO
    /// Tests no upgrade: its readers do.
    LargeNumber EnergyBoost() const { return 1; } // TODO
    std::string FireItem() const { return ItemTag(ItemPicture::Fire); }
    std::string FuelItem() const { return ItemTag(ItemPicture::Fuel); }

    void ToggleAutoPrestige() { data().AutoPrestige = !data().AutoPrestige; }
    /// To be called after Fire was spent on a generator.
    void UpdateFireUpgradeUI() {} // TODO
};

} // namespace zendrik
