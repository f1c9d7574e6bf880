#pragma once

#include "core/Feature.h"

namespace zendrik {

class NewAccelerators : public Feature {
public:
    using Feature::Feature;

    void StartAccelerators() {} // TODO
    void Update() {} // TODO
    bool CanUnlock(bool) const { return {}; } // TODO
    bool CanUnlockItem() const { return {}; } // TODO
};

} // namespace zendrik
