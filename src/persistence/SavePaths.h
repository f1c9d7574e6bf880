#pragma once

#include <string>

/// Where the saves lie, below the data folder.
namespace zendrik::SavePaths {

inline constexpr const char* SaveDirectory = "Saves/";
inline constexpr const char* PlayerDataPath = "Saves/PlayerLocalData.txt";
inline constexpr const char* PremiumDataPath = "Saves/PremiumLocalData.txt";
/// Only ever read.
inline constexpr const char* EmergencyPremiumPath = "Saves/EmergencyPremiumData.txt";
inline constexpr const char* BackUpPath = "Backups_2/";
inline constexpr const char* PlayfabFile = "PlayfabLogin.txt";
/// In the name of an unreadable save that a load set aside, and of its companions.
inline constexpr const char* SetAsideMark = ".unreadable-";

// From before the player save held both layers.
inline constexpr const char* OutdatedFlasksPath = "Saves/FlaskLocalData.txt";
inline constexpr const char* OutdatedTubesPath = "Saves/TubeLocalData.txt";
inline constexpr const char* OutdatedSharedPath = "Saves/GlobalLocalData.txt";

/// Backup 0 is the oldest.
inline std::string BackUpDataPath(int number)
{
    return BackUpPath + ("Backup_" + std::to_string(number) + ".txt");
}

/// The text that is being written to `path`.
inline std::string Temporary(const std::string& path)
{
    return path + ".tmp";
}

/// What `path` held before its last write.
inline std::string Previous(const std::string& path)
{
    return path + ".bak";
}

} // namespace zendrik::SavePaths
