#pragma once

#include "core/Feature.h"

namespace zendrik {

class Space : public Feature {
public:
    using Feature::Feature;

    /// The product of the boosts of all planets of that colour.
    LargeNumber PlanetBoosts(int) const { return 1; } // TODO
};

} // namespace zendrik
