#pragma once

#include "core/PlayerData.h"
#include "core/PremiumData.h"

#include <functional>
#include <string>

namespace zendrik {

class SaveSystem;

struct LocalSave {
    PlayerData player;
    PremiumData premium;
};

/// Reads and repairs both local records, merges old split files into them, and writes them back.
/// A save that does not read is set aside and replaced by its previous copy, or by a fresh record when that does not
/// read either; `tell` gets the words for the player.
/// When this throws, nothing may be written to the two paths: what lies there has not been secured.
LocalSave LoadLocalSave(SaveSystem& saves, const std::function<void(std::string)>& tell);

} // namespace zendrik
