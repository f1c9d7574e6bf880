#pragma once

#include "core/Feature.h"

namespace zendrik {

class Ice : public Feature {
public:
    using Feature::Feature;

    void StartIce() {} // TODO
    void Update() {} // TODO
    bool CanBuy() const { return {}; } // TODO
    bool CanBuyIceMaker() const { return {}; } // TODO
};

} // namespace zendrik
