#pragma once

#include "core/Data.h"
#include "core/GlobalData.h"

namespace zendrik {

/// The root of the player save.
struct PlayerData {
    PlayerData() { Tubes.ItemPromotion = ContentLayer::Tubes; }

    ContentLayer CurrentItem = ContentLayer::Flasks; ///< The active layer. Cylinders has no record.
    Data Flasks;
    Data Tubes;
    GlobalData Shared;

    ZENDRIK_FIELDS(CurrentItem, Flasks, Tubes, Shared)
};

} // namespace zendrik
