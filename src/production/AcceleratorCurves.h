#pragma once

#include "production/AcceleratorCatalogue.h"

namespace zendrik {

/// What an accelerator makes of its pool before anything else multiplies it: 1 for an empty pool.
LargeNumber NormalEffectBase(ContentLayer layer, AcceleratorId id, LargeNumber pool);
LargeNumber BoosterEffectBase(ContentLayer layer, AcceleratorId id, LargeNumber pool);
LargeNumber ItemEffectBase(ContentLayer layer, int id, LargeNumber pool);

} // namespace zendrik
