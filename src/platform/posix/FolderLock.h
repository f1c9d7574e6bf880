#pragma once

#include <stdexcept>
#include <string>

namespace zendrik {

/// Another program holds the data folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::string& folder);

    const std::string folder;
};

/// Keeps a data folder to this process until it ends, however it ends: the kernel holds the lock on a file in the
/// folder, and lets it go with the process.
class FolderLock {
public:
    static constexpr const char* FileName = "Zendrik.lock";

    /// Makes the folder, for its owner only, where it is missing. Throws `FolderInUse` while another process holds
    /// it, having written nothing. Where the folder cannot be made or the lock cannot be taken, it holds none.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

} // namespace zendrik
