#pragma once

#include "core/Feature.h"

namespace zendrik {

/// Opens each feature for good once its threshold is reached, with a banner and a dot in the side bar.
class UnlockEngine : public Feature {
public:
    using Feature::Feature;

    void Update();
};

} // namespace zendrik
