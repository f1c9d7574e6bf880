#pragma once

#include "core/Data.h"

#include <algorithm>

namespace zendrik {

/// Uses up real time of a layer's timed ad rewards.
inline void RunAdTimers(Data& data, double seconds)
{
    for (Timer* timer : {&data.CraftingResearchAdTimer, &data.FireBurningAdTimer})
        *timer = std::max(0.0, *timer - seconds);
}

} // namespace zendrik
