#pragma once

#include "core/Feature.h"

namespace zendrik {

class IAPManager : public Feature {
public:
    using Feature::Feature;

    void StartIAP() {} // TODO
    void Update() {} // TODO
    bool CanBuyDiamondUpgrade() const { return {}; } // TODO
};

} // namespace zendrik
