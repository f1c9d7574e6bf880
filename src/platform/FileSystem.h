#pragma once

#include "core/DateTime.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zendrik {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FileInfo {
    std::string name;
    DateTime accessed;
    DateTime written;
};

/// The data folder. Paths are relative to it, and a folder's path ends in "/" or, for the data folder itself, is empty.
/// Every operation throws `FileError` when it fails, and may be called from any thread.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The path as a player would look for it.
    virtual std::string FullPath(const std::string& path) const = 0;
    /// Whether a write can take long enough to deserve a thread.
    virtual bool IsSlow() const = 0;
    /// Why another copy of the game could write in the folder beside this one; empty while it is this one's alone.
    virtual std::string LockProblem() const { return {}; }

    virtual bool Exists(const std::string& path) = 0;
    /// The files directly in `folder`, in no order.
    virtual std::vector<FileInfo> List(const std::string& folder) = 0;
    /// A file of more than `maxBytes` is an error. The access time stays as it is.
    virtual std::string Read(const std::string& path, std::size_t maxBytes) = 0;
    /// Whether another program holds the file.
    virtual bool IsLocked(const std::string& path) = 0;

    /// Succeeds when the folder is there already.
    virtual void CreateFolder(const std::string& folder) = 0;
    /// Makes the file anew. A failure may leave any part of `text` in it.
    virtual void Write(const std::string& path, std::string_view text) = 0;
    /// Returns once a file's content, or a folder's names, would outlast a power cut.
    virtual void Sync(const std::string& path) = 0;
    /// Replaces `to`, which a failure may leave missing or cut short.
    virtual void Copy(const std::string& from, const std::string& to) = 0;
    /// Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Succeeds when the file is gone already.
    virtual void Remove(const std::string& path) = 0;
    /// Takes away what other users may do with a file or a folder that the player owns, as an older version of the
    /// game left it; what the game makes is private from the start. Does nothing where there are no other users.
    virtual void KeepPrivate(const std::string& /*path*/) {}
};

} // namespace zendrik
