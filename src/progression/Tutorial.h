#pragma once

#include "core/Feature.h"

namespace zendrik {

class Tutorial : public Feature {
public:
    using Feature::Feature;

    void Update() {} // TODO
};

} // namespace zendrik
