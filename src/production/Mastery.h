#pragma once

#include "core/Feature.h"

namespace zendrik {

class Mastery : public Feature {
public:
    using Feature::Feature;

    void StartMastery() {} // TODO
    void Update() {} // TODO
};

} // namespace zendrik
