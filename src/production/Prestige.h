#pragma once

#include "core/Feature.h"

namespace zendrik {

class Prestige : public Feature {
public:
    using Feature::Feature;

    void StartPrestige() {} // TODO
    void Update() {} // TODO
};

} // namespace zendrik
