#pragma once

#include "core/Feature.h"

namespace zendrik {

class Crafting : public Feature {
public:
    using Feature::Feature;

    void StartCrafting() {} // TODO
    void RebuildSlots() {} // TODO
    void VerifyPresets() {} // TODO
    void SyncPreset() {} // TODO
    void Update() {} // TODO
    LargeNumber CraftingCost(int) const { return {}; } // TODO
};

} // namespace zendrik
