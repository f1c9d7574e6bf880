#pragma once

#include "core/Feature.h"

namespace zendrik {

class Potions : public Feature {
public:
    using Feature::Feature;

    void StartPotions() {} // TODO
    void Update() {} // TODO
    bool CanBrew() const { return {}; } // TODO
};

} // namespace zendrik
