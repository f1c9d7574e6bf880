#pragma once

#include "core/Feature.h"

namespace zendrik {

class Lab : public Feature {
public:
    using Feature::Feature;

    LargeNumber EffectTotal(int) const { return {}; } // TODO
    LargeNumber EffectBaseBase(int) const { return {}; } // TODO
};

} // namespace zendrik
