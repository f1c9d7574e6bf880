#pragma once

#include "core/Feature.h"

namespace zendrik {

class Skilling : public Feature {
public:
    using Feature::Feature;

    void StartSkilling() {} // TODO
    void Update() {} // TODO
    bool CanUnlock() const { return {}; } // TODO
};

} // namespace zendrik
