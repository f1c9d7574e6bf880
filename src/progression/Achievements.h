#pragma once

#include "core/Feature.h"

namespace zendrik {

class Achievements : public Feature {
public:
    using Feature::Feature;

    void StartAchievements() {} // TODO
    void Update() {} // TODO
};

} // namespace zendrik
