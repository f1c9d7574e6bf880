#pragma once

#include "core/Data.h"

namespace zendrik {

/// What a run begins with.
constexpr double StartingEnergy = 50;

/// Adds to the stock, and to the totals that spending does not lower.
inline void EarnEnergy(Data& data, LargeNumber energy)
{
    data.Energy += energy;
    data.PrestigeEnergy += energy;
    data.TotalEnergy += energy;
}

inline void EarnItems(Data& data, int tier, LargeNumber count)
{
    data.Items[tier] += count;
    data.ItemsTotal[tier] += count;
}

} // namespace zendrik
