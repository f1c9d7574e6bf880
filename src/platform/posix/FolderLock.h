#pragma once

#include "platform/posix/KnownFiles.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace zendrik {

/// A data folder that the game does not play on. It has written nothing there.
class FolderRefused : public std::runtime_error {
public:
    /// The window shows `heading`, then `before`, the folder and `after`; standard error gets all of it on one line.
    FolderRefused(const std::string& folder, std::string heading, const std::string& before, const std::string& after);

    const std::string folder;
    const std::string heading;
    const std::string before;
    const std::string after;
};

/// Another program holds the data folder.
class FolderInUse : public FolderRefused {
public:
    explicit FolderInUse(const std::string& folder);
};

/// The data folder, or a folder of the game's in it, belongs to another user, who could hide the saves or put in
/// their own.
class FolderNotOwned : public FolderRefused {
public:
    explicit FolderNotOwned(const std::string& folder);
};

/// Keeps a data folder to this process until it ends, however it ends: the kernel holds the lock on the folder
/// itself, which no file in it can take away, and lets it go with the process. A lock file in it is held too, taken
/// anew when it is removed and replaced when it cannot be opened: it alone keeps the folder where the folder cannot
/// be locked itself (NFS locks only what is open for writing, and a folder may be unreadable to its owner), so a copy
/// that can lock only the one meets a copy that holds both.
class FolderLock {
public:
    /// Makes the folder, for its owner only, where it is missing. Throws `FolderInUse` while another process holds
    /// it and `FolderNotOwned` where it, or one of `ownFolders` in it, is another user's, having written nothing. Where
    /// the folder cannot be made or the lock cannot be taken, it holds none, and `Problem` says why.
    explicit FolderLock(const std::string& folder, std::vector<std::string> ownFolders = {});
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Why another copy of the game could write in the folder beside this one; empty while the lock is held.
    std::string Problem() const;

    /// Comes before every write into the folder, from any thread. Where the folder's path has come to lead to
    /// another folder, as when it was removed and made again, or its lock file was removed, the lock is taken anew
    /// first. Where it cannot be, because another copy holds it or it is another user's, or where a file of `known`
    /// holds what this copy did not leave there, because another copy played there meanwhile, this throws
    /// `FileError`, and does so from then on: this copy writes there no more.
    void Confirm(const KnownFiles& known);

private:
    /// Holds the lock on the folder, or on its lock file, as `folderStatus` and `fileStatus` say they are now.
    void Keep(int folderDescriptor, int fileDescriptor, const struct stat& folderStatus, const struct stat& fileStatus);
    void Release();
    /// The folder's path leads to the folder that is locked.
    bool SameFolder() const;
    /// That, and the lock file that is locked is still the folder's.
    bool StillHeld() const;

    const std::string folder;
    const std::vector<std::string> ownFolders;
    mutable std::mutex mutex;
    /// The folder's, while the folder itself is locked.
    int descriptor = -1;
    /// The lock file's, while it is locked.
    int lockFile = -1;
    dev_t device = 0;
    ino_t inode = 0;
    dev_t fileDevice = 0;
    ino_t fileInode = 0;
    std::string problem;
    std::string lost;
};

} // namespace zendrik
