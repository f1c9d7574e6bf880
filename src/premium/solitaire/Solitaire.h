#pragma once

#include "core/Feature.h"

namespace zendrik {

class Solitaire : public Feature {
public:
    using Feature::Feature;

    void Start() {} // TODO
    void Update(double) {} // TODO
};

} // namespace zendrik
