/*
 * Both entry points share two halves: `WriteTemporary` puts the new text on the disk beside its
 * target, and `MoveIntoPlace` renames it over the target. Between them, `ReplaceFile` copies the
 * old text aside and `AddBackup` shifts the older backups down.
 */
#include "persistence/SafeWrite.h"

#include "persistence/SavePaths.h"
#include "platform/FileSystem.h"
#include "platform/Logger.h"

#include <vector>

namespace zendrik {
namespace {

using namespace SavePaths;

std::string FolderOf(const std::string& path)
{
    // Keeps the slash: "Saves/a.txt" gives "Saves/". Without one, npos + 1 wraps to 0 and the
    // result is empty.
    return path.substr(0, path.rfind('/') + 1);
}

void WriteTemporary(FileSystem& files, Logger& log, const std::string& path, std::string_view text)
{
    const std::string temporary = Temporary(path);
    if (files.IsLocked(temporary)) {
        log.Line("Attempted to write to locked file " + files.FullPath(temporary));
        log.Error("FILE IS LOCKED!");
        throw FileError("Another program holds " + files.FullPath(temporary));
    }
    files.Write(temporary, text);
    // Must come before the rename, or a power cut could leave the final name on unfinished
    // content.
    files.Sync(temporary);
}

void MoveIntoPlace(FileSystem& files, const std::string& path)
{
    files.Rename(Temporary(path), path);
    files.Sync(FolderOf(path));
}

/// Oldest first.
std::vector<int> BackupNumbers(FileSystem& files)
{
    std::vector<int> numbers;
    for (int number = 0; number < MaxBackups; ++number) {
        if (files.Exists(BackUpDataPath(number)))
            numbers.push_back(number);
    }
    return numbers;
}

} // namespace

void ReplaceFile(FileSystem& files, Logger& log, const std::string& path, std::string_view text)
{
    files.CreateFolder(FolderOf(path));
    WriteTemporary(files, log, path, text);
    // A copy, not a rename, so `path` exists throughout.
    if (files.Exists(path))
        files.Copy(path, Previous(path));
    MoveIntoPlace(files, path);
}

void AddBackup(FileSystem& files, Logger& log, std::string_view text)
{
    files.CreateFolder(BackUpPath);
    std::vector<int> kept = BackupNumbers(files);
    if (kept.size() == MaxBackups)
        kept.erase(kept.begin());

    // Written first: a full disk must not cost the oldest backup.
    const std::string newest = BackUpDataPath(static_cast<int>(kept.size()));
    WriteTemporary(files, log, newest, text);

    int place = 0;
    // Ascending order keeps each target free: with 0, 2 and 5, 2 becomes 1, 5 becomes 2 and the
    // new one is 3. In a full set, 1 takes the place of the dropped 0.
    for (const int number : kept) {
        if (number != place)
            files.Rename(BackUpDataPath(number), BackUpDataPath(place));
        ++place;
    }
    MoveIntoPlace(files, newest);
}

} // namespace zendrik
