#pragma once

#include "core/Feature.h"

namespace zendrik {

enum class UnlockId {
    Map,
    DailySolitaire,
    DiamondShop,
    Tubes,
    Cylinders,
    Crafting,
    Booster,
    Item,
    Mastery,
    Prestige,
    Ice,
    Fire,
    Assembly,
    AssemblySamples,
    Adventure,
    Potions,
    Skilling,
    Simulations,
    Space,
    Dark,
};

/// What opens the feature on that layer; 0 where nothing does.
LargeNumber UnlockThreshold(UnlockId id, ContentLayer layer);

struct GoalProgress {
    LargeNumber Current;
    LargeNumber Goal;
    bool Completed = false;

    /// From 0 to 1, and 1 only once the goal is reached. The way to a large goal is measured in orders of magnitude.
    float Share() const;
};

/// Opens each feature for good once its threshold is reached, with a banner and a dot in the side bar.
class UnlockEngine : public Feature {
public:
    using Feature::Feature;

    void Update();
    /// `id` is to be a feature that the active layer can unlock.
    GoalProgress ProgressOf(UnlockId id) const;
};

} // namespace zendrik
