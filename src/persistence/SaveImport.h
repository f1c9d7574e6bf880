#pragma once

#include "core/PlayerData.h"

#include <string_view>

namespace zendrik {

class SaveSystem;

inline constexpr const char* EmptyImportText = "Empty Import Box: Please enter a save!";
inline constexpr const char* InvalidImportText = "[INVALID] Data Import: Not a proper save!";
/// The reason follows.
inline constexpr const char* UnsavedImportText = "Nothing was imported, because the save could not be written. ";

/// Makes a pasted text the player save, and gives its record, not yet repaired.
/// Throws `DecodeError` for a text that is no player save, and `FileError` when it cannot be written.
PlayerData ImportPlayerSave(SaveSystem& saves, std::string_view text);

} // namespace zendrik
