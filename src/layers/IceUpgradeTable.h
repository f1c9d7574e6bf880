#pragma once

#include "core/Items.h"
#include "layers/IceUpgradeIds.h"

#include <optional>
#include <vector>

namespace zendrik {

/// One ice upgrade of the active layer.
struct IceUpgrade {
    constexpr IceUpgrade(IceUpgradeId id) : ID(static_cast<int>(id)) {}
    constexpr IceUpgrade(FlaskIceUpgrade id) : ID(static_cast<int>(id)), uniqueTo(ContentLayer::Flasks) {}
    constexpr IceUpgrade(TubeIceUpgrade id) : ID(static_cast<int>(id)), uniqueTo(ContentLayer::Tubes) {}
    constexpr bool operator==(const IceUpgrade&) const = default;

    int ID;
    std::optional<ContentLayer> uniqueTo;
};

struct IceUpgradeKind {
    /// May hold {layer} and {energy}.
    const char* name;
    /// The price in Ice.
    double flasks = 0;
    double tubes = 0;
};

const IceUpgradeKind& KindOf(IceUpgrade upgrade);
/// In the order of their rows. The Cylinders layer has none.
const std::vector<IceUpgrade>& IceUpgradesOf(ContentLayer layer);

} // namespace zendrik
