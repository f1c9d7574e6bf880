#include "platform/posix/FolderLock.h"

#include "platform/posix/PosixFileSystem.h"

#include <fmt/core.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zendrik {

FolderInUse::FolderInUse(const std::string& folder)
    : std::runtime_error(fmt::format("Zendrik is already running on the data folder {}. Only one game at a time can "
                                     "use a data folder: close the other one, or start this one with --data-dir and "
                                     "another folder.",
                                     folder)),
      folder(folder)
{
}

FolderLock::FolderLock(const std::string& folder)
{
    constexpr mode_t OwnerOnly = 0600;
    // Where the lock cannot be had at all, as in a folder that cannot be written, the game runs without it: what it
    // cannot write, another copy cannot write over.
    try {
        PosixFileSystem(folder).CreateFolder("");
    } catch (const FileError&) {
        return;
    }
    const std::string path = (std::filesystem::path(folder) / FileName).string();
    descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, OwnerOnly);
    if (descriptor < 0)
        descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return;
    int locked = 0;
    do
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw FolderInUse(std::filesystem::absolute(folder).lexically_normal().string());
    }
}

FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace zendrik
