#pragma once

#include "core/Feature.h"

namespace zendrik {

class FlasksAssembly : public Feature {
public:
    using Feature::Feature;

    void StartAssembly() {} // TODO
    void Update() {} // TODO
    bool CanBuyJuice() const { return {}; } // TODO
    bool CanBuySample() const { return {}; } // TODO
};

} // namespace zendrik
