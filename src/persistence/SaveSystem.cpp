/*
 * Runs each write through a `WriteQueue` under a key: the file's path or, for backups, the
 * folder's. `StartWrite` wraps the work of `ReplaceFile` and `AddBackup`, so that an exception
 * becomes a log entry and the outcome that `WaitForWrite` returns. Reads go through `SaveExists`,
 * which waits for that key, and then `ReadText`.
 */
#include "persistence/SaveSystem.h"

#include "persistence/SafeWrite.h"
#include "persistence/WriteQueue.h"
#include "platform/Config.h"
#include "platform/Logger.h"

namespace zendrik {

using namespace SavePaths;

SaveSystem::SaveSystem(FileSystem& files, Logger& log, const Config& config)
    : files(files), log(log), writes(std::make_unique<WriteQueue>(files.IsSlow()))
{
    // Settings that make no cipher do not stop construction. The error is logged here, and
    // `Envelope` throws when the cipher is first needed.
    try {
        envelope.emplace(config.Value("save/passphrase"), config.Value("save/iv"));
    } catch (const std::invalid_argument& error) {
        log.Error(error.what());
    }
}

SaveSystem::~SaveSystem() = default;

const SaveEnvelope& SaveSystem::Envelope() const
{
    if (!envelope)
        throw DecodeError("The setting save/iv must be 16 characters long.");
    return *envelope;
}

void SaveSystem::SaveText(std::string text, const std::string& path)
{
    // The task owns its path and text, since it may run after the caller's strings are gone.
    StartWrite(path, [this, path, text = std::move(text)] { ReplaceFile(files, log, path, text); });
}

void SaveSystem::SaveBackup(std::string text)
{
    // The one key covers whichever backup number is written or renamed.
    StartWrite(BackUpPath, [this, text = std::move(text)] { AddBackup(files, log, text); });
}

void SaveSystem::StartWrite(const std::string& path, std::function<void()> write)
{
    writes->Start(path, [this, write = std::move(write)]() -> std::optional<std::string> {
        try {
            write();
            return std::nullopt;
        } catch (const std::exception& error) {
            log.Error(std::string("Failed to save data: ") + error.what());
            return error.what();
        }
    });
}

bool SaveSystem::IsWriting(const std::string& path) const
{
    return writes->IsRunning(path);
}

std::optional<std::string> SaveSystem::WaitForWrite(const std::string& path) const
{
    return writes->Wait(path);
}

void SaveSystem::WaitForWrites() const
{
    writes->WaitForAll();
}

bool SaveSystem::SaveExists(const std::string& path) const
{
    // Without the wait, a first save still being written would look missing.
    writes->Wait(path);
    return files.Exists(path);
}

std::vector<FileInfo> SaveSystem::List(const std::string& folder) const
{
    // A folder holds the files of several keys, so waiting for one would not be enough.
    writes->WaitForAll();
    files.CreateFolder(folder);
    return files.List(folder);
}

void SaveSystem::Delete(const std::string& path) const
{
    writes->Wait(path);
    files.Remove(path);
}

std::string SaveSystem::ExportPlayer() const
{
    return SaveExists(PlayerDataPath) ? ReadText(PlayerDataPath) : "";
}

std::string SaveSystem::ExportPremium(bool emergency) const
{
    const char* path = !emergency && SaveExists(PremiumDataPath) ? PremiumDataPath : EmergencyPremiumPath;
    return SaveExists(path) ? "PREMIUM>" + ReadText(path) : "";
}

// Does not wait by itself: callers ask `SaveExists` first.
std::string SaveSystem::ReadText(const std::string& path) const
{
    return files.Read(path, MaxSaveBytes);
}

void SaveSystem::TryRead(const std::string& path, const std::function<void(std::string_view)>& decode) const
{
    try {
        // `decode` runs inside the try, so a file that reads but does not decode is logged with
        // its path too.
        if (SaveExists(path))
            decode(ReadText(path));
        else
            log.Line("EPIC LOAD FAIL. FILE AINT EXISTIN YET");
    } catch (const std::runtime_error& error) {
        log.Line("EPIC LOAD FAIL.");
        log.Line(error.what());
        log.Line("While reading " + files.FullPath(path));
    }
}

} // namespace zendrik
