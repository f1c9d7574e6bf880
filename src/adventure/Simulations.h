#pragma once

#include "core/Feature.h"

namespace zendrik {

class Simulations : public Feature {
public:
    using Feature::Feature;

    void StartSimulations() {} // TODO
    void Update() {} // TODO
    bool CanSimulate() const { return {}; } // TODO
    bool CanBuyUpgrade() const { return {}; } // TODO
};

} // namespace zendrik
