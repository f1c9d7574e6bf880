#pragma once

#include "core/Feature.h"

namespace zendrik {

class Dark : public Feature {
public:
    using Feature::Feature;

    void StartDark() {} // TODO
    void Update() {} // TODO
    void HideContentPanels() {} // TODO
};

} // namespace zendrik
