/*
 * Narrows access in two passes. In the top of the data folder only names that `IsGameFile`
 * recognises are touched, while in the save and backup folders each listed entry is. The first
 * `FileError` ends the whole run and goes to the log instead of the caller.
 */
#include "persistence/PrivateFiles.h"

#include "persistence/SavePaths.h"
#include "platform/FileSystem.h"
#include "platform/Logger.h"

#include <array>
#include <string_view>

namespace zendrik {
namespace {

using namespace SavePaths;

/// What the game writes at the top of the data folder, beside its own folders.
bool IsGameFile(std::string_view name)
{
    constexpr std::array<std::string_view, 6> Names = {"Player.log",       "Player-prev.log", "Player.log2",
                                                       "Player-prev.log2", "preferences.ini", "zendrik.ini"};
    const std::string login = PlayfabFile;
    for (const std::string_view own : Names) {
        if (name == own)
            return true;
    }
    // The login file counts with its ".bak" and ".tmp" companions. For pictures both ends must
    // match: "ZK_1.png" does, "ZK_1.jpg" does not.
    return name == login || name == Previous(login) || name == Temporary(login)
           || (name.starts_with("ZK_") && name.ends_with(".png"));
}

} // namespace

void KeepFilesPrivate(FileSystem& files, Logger& log)
{
    try {
        files.KeepPrivate("");
        for (const FileInfo& file : files.List("")) {
            if (IsGameFile(file.name))
                files.KeepPrivate(file.name);
        }
        for (const std::string folder : {SaveDirectory, BackUpPath}) {
            if (!files.Exists(folder))
                continue;
            files.KeepPrivate(folder);
            // The folder constants end in "/", so plain joining gives "Saves/PlayerLocalData.txt".
            for (const FileInfo& file : files.List(folder))
                files.KeepPrivate(folder + file.name);
        }
    } catch (const FileError& error) {
        log.Error(error.what());
    }
}

} // namespace zendrik
