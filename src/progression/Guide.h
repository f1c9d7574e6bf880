#pragma once

#include "core/Data.h"
#include "core/GlobalData.h"

namespace zendrik {

enum class GuideTopic {
    Welcome,
    FlasksEnergy,
    TubesEnergy,
    Research,
    Crafting,
    Accelerators,
    Prestige,
    Fire,
    Mastery,
    Ice,
    Dark,
    Assembly,
    Adventure,
    Skilling,
    Potions,
    Simulations,
};
constexpr int GuideTopicCount = static_cast<int>(GuideTopic::Simulations) + 1;

/// Whether the guide's directory has a button for the topic. `data` is the active layer's.
bool IsListed(GuideTopic topic, const Data& data, const GlobalData& shared);

} // namespace zendrik
