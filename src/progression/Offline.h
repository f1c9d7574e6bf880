#pragma once

#include "core/Feature.h"

namespace zendrik {

class Offline : public Feature {
public:
    using Feature::Feature;

    void LoadOfflineProduction() {} // TODO
};

} // namespace zendrik
