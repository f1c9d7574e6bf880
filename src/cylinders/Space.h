#pragma once

#include "core/Feature.h"

namespace zendrik {

class Space : public Feature {
public:
    using Feature::Feature;

};

} // namespace zendrik
