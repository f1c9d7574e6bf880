#pragma once

#include "core/Feature.h"

namespace zendrik {

class Fire : public Feature {
public:
    using Feature::Feature;

    void StartFire() {} // TODO
    void Update() {} // TODO
    bool CanBuy() { return {}; } // TODO
};

} // namespace zendrik
