#pragma once

#include "persistence/SaveEnvelope.h"
#include "persistence/SavePaths.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"

#include <functional>
#include <memory>
#include <optional>

namespace zendrik {

class WriteQueue;

/// Records as files. Writes run in the background; every other access to a path first waits for those of that path.
/// The records that it reads are not yet repaired.
class SaveSystem {
public:
    SaveSystem(FileSystem& files, Logger& log, const Config& config);
    ~SaveSystem();

    /// `Save` and `Load` between a record and its text. Throws `DecodeError` when the settings name no usable cipher.
    const SaveEnvelope& Envelope() const;

    /// Nothing for a file that is missing or does not read; the log says why.
    template <typename Record>
    std::optional<Record> TryLoadPlayer(const std::string& path) const
    {
        std::optional<Record> record;
        TryRead(path, [&](std::string_view text) { record = Envelope().Load<Record>(text); });
        return record;
    }

    /// A fresh record for a file that is missing or does not read.
    template <typename Record>
    Record LoadPlayer(const std::string& path) const
    {
        return TryLoadPlayer<Record>(path).value_or(Record{});
    }

    /// Starts the write and returns. A failure goes to the log, and to whoever asks `WaitForWrite`.
    template <typename Record>
    void SavePlayer(const Record& record, const std::string& path)
    {
        SaveText(Envelope().Save(record), path);
    }
    void SaveText(std::string text, const std::string& path);
    /// Starts the write of the next backup, which goes by the path of the backup folder.
    void SaveBackup(std::string text);

    bool IsWriting(const std::string& path) const;
    /// Why the last write of `path` failed, or nothing.
    std::optional<std::string> WaitForWrite(const std::string& path) const;
    void WaitForWrites() const;

    /// For work that has already waited for the writes.
    FileSystem& Files() const { return files; }

    // The rest throw `FileError`.

    bool SaveExists(const std::string& path) const;
    /// Makes the folder when it is missing.
    std::vector<FileInfo> List(const std::string& folder) const;
    /// Leaves the file's companions.
    void Delete(const std::string& path) const;

    /// The player save as it is stored; empty when there is none.
    std::string ExportPlayer() const;
    /// "PREMIUM>" and the premium save, or else the emergency file; empty when there is none.
    std::string ExportPremium(bool emergency) const;

private:
    std::string ReadText(const std::string& path) const;
    void TryRead(const std::string& path, const std::function<void(std::string_view)>& decode) const;
    void StartWrite(const std::string& path, std::function<void()> write);

    FileSystem& files;
    Logger& log;
    std::optional<SaveEnvelope> envelope;
    std::unique_ptr<WriteQueue> writes;
};

} // namespace zendrik
