#pragma once

#include "core/Feature.h"

namespace zendrik {

class UnlockEngine : public Feature {
public:
    using Feature::Feature;

    void Update() {} // TODO
};

} // namespace zendrik
