#pragma once

#include "core/Feature.h"

namespace zendrik {

class Adventure : public Feature {
public:
    using Feature::Feature;

    void StartAdventure() {} // TODO
    void Update() {} // TODO
    void ClearDamageList() {} // TODO
    LargeNumber BlueEnergyPerSecond() const { return {}; } // TODO
    bool CanBuyAutoDeploy() const { return {}; } // TODO
};

} // namespace zendrik
