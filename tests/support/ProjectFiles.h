#pragma once

#include "core/PlayerData.h"
#include "core/PremiumData.h"

#include <optional>
#include <string>

namespace zendrik {

/// The content of the file at `path` below the project's root.
std::optional<std::string> ReadProjectFile(const std::string& path);

struct SavedGame {
    PlayerData player;
    PremiumData premium;
};

/// Reads tests/saves/<name>.json: `{"player": {...}, "premium": {...}}` in the saved form, with only the members that
/// matter, and with amounts written as plain texts such as "1.5e300".
SavedGame ReadTestSave(const std::string& name);
SavedGame ParseTestSave(const std::string& json);
/// Puts the two save files into a data folder, under the default pass phrase.
void WriteSaveFiles(const SavedGame& save, const std::string& dataFolder);

} // namespace zendrik
