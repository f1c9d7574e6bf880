#pragma once

#include "core/Feature.h"

namespace zendrik {

class Achievements : public Feature {
public:
    using Feature::Feature;

    void StartAchievements() {} // TODO
    void Update() {}            // TODO

    int CompletedCount() const;
    /// What the achievements multiply the golden items by, once the fire upgrade for it is owned.
    LargeNumber AchievementBoost() const;
};

} // namespace zendrik
