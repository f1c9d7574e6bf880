#pragma once

#include "core/Data.h"
#include "layers/FireUpgradeIds.h"

#include <vector>

namespace zendrik {

/// One fire upgrade of the active layer.
struct FireUpgrade {
    /// How its row shows the current effect.
    enum class Type { Single, Boost, Percent, Constant, Misc };

    constexpr FireUpgrade(FireUpgradeId id) : ID(static_cast<int>(id)) {}
    constexpr FireUpgrade(FlaskFireUpgrade id) : ID(static_cast<int>(id)), uniqueTo(ContentLayer::Flasks) {}
    constexpr FireUpgrade(TubeFireUpgrade id) : ID(static_cast<int>(id)), uniqueTo(ContentLayer::Tubes) {}
    constexpr bool operator==(const FireUpgrade&) const = default;

    int ID;
    std::optional<ContentLayer> uniqueTo;
};

struct FireUpgradeKind {
    /// `base` × `mult`^level.
    struct Price {
        double base = 0;
        double mult = 1;
    };
    static constexpr int Unlimited = MaxSavedLevel;

    /// May hold {golden}, {fire}, {base} and {achievement}, which depend on the layer.
    const char* name;
    Price flasks{};
    Price tubes{};
    Price cylinders{};
    int limit = 1;
    FireUpgrade::Type type = FireUpgrade::Type::Single;
    /// The effect is `base`^level for a boost, and `base` + level × `step` for a percentage or a constant.
    double base = 1;
    double step = 1;
};

const FireUpgradeKind& KindOf(FireUpgrade upgrade);
/// In Fire, of the level after `level`.
LargeNumber PriceOf(FireUpgrade upgrade, ContentLayer layer, int level);
/// The normal upgrades, then the layer's own.
const std::vector<FireUpgrade>& FireUpgradesOf(ContentLayer layer);

} // namespace zendrik
