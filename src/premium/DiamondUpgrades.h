#pragma once

#include "core/Measure.h"
#include "core/PremiumData.h"

#include <span>

namespace zendrik {

/// One row of a layer's list in the Diamond shop.
struct DiamondUpgradeKind {
    const char* name;
    const char* desc;
    const char* icon;
    /// The row unlocks when this reaches `goal`.
    Measure current;
    LargeNumber goal = 1;
    /// May hold the layer's `{energy}`, `{golden}`, `{fire}` and `{ice}` tags, and its name as `{items}`.
    const char* goalName;
};

/// A layer's side of the shop: its upgrades, and where the premium record keeps its diamonds.
struct DiamondPool {
    /// The special upgrade comes last.
    std::span<const DiamondUpgradeKind> upgrades;
    std::span<int> (*levels)(PremiumData&);
    LargeNumber PremiumData::*ads;
    LargeNumber PremiumData::*achievements;
    double PremiumData::*spent;
    double PremiumData::*energySpent;
    Timer PremiumData::*resetCooldown;
};

constexpr auto DiamondLayers = Table<ContentLayer>({ContentLayer::Flasks, ContentLayer::Tubes});

constexpr bool HasPool(ContentLayer layer)
{
    return layer != ContentLayer::Cylinders;
}

/// A layer without a pool reads that of the Tubes.
const DiamondPool& PoolOf(ContentLayer layer);

} // namespace zendrik
