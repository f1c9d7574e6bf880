#pragma once

#include "core/Feature.h"

namespace zendrik {

class TheMap : public Feature {
public:
    using Feature::Feature;

    void Update() {} // TODO
};

} // namespace zendrik
