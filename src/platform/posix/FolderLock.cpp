#include "platform/posix/FolderLock.h"

#include "platform/posix/PosixFileSystem.h"

#include <fmt/core.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zendrik {
namespace {

std::string Absolute(const std::string& folder)
{
    std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path.string();
}

std::string Reason(int error)
{
    return std::generic_category().message(error);
}

bool IsSameFolder(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// The folder's descriptor under the lock, or why there is none.
struct Taken {
    enum class Outcome { Held, InUse, NotOwned, Unavailable };

    Outcome outcome = Outcome::Unavailable;
    int descriptor = -1;
    struct stat status {};
    /// The folder that is not the player's, or what kept the lock away.
    std::string reason;
};

Taken Refusal(Taken::Outcome outcome, std::string reason, int descriptor = -1)
{
    if (descriptor >= 0)
        close(descriptor);
    return {.outcome = outcome, .reason = std::move(reason)};
}

/// Neither the folder nor, as a link, what leads to it.
bool IsAnotherUsers(int folder, const char* name)
{
    struct stat status {};
    for (const int follow : {0, AT_SYMLINK_NOFOLLOW}) {
        if (fstatat(folder, name, &status, follow) == 0 && status.st_uid != geteuid())
            return true;
    }
    return false;
}

Taken Take(const std::string& folder, const std::vector<std::string>& ownFolders)
{
    using Outcome = Taken::Outcome;
    // A second copy may remove the folder or make it anew between any two of these steps.
    constexpr int Tries = 10;
    for (int tries = 0; tries < Tries; ++tries) {
        try {
            PosixFileSystem(folder).CreateFolder("");
        } catch (const FileError& error) {
            return Refusal(Outcome::Unavailable, error.what());
        }
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            return Refusal(Outcome::Unavailable, fmt::format("Could not open {}: {}", folder, Reason(errno)));
        Taken taken{.outcome = Outcome::Held, .descriptor = descriptor};
        if (fstat(descriptor, &taken.status) != 0)
            return Refusal(Outcome::Unavailable, fmt::format("Could not open {}: {}", folder, Reason(errno)),
                           descriptor);
        if (IsAnotherUsers(descriptor, "."))
            return Refusal(Outcome::NotOwned, folder, descriptor);
        int locked = 0;
        do
            locked = flock(descriptor, LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        if (locked != 0 && errno == EWOULDBLOCK)
            return Refusal(Outcome::InUse, folder, descriptor);
        if (locked != 0)
            return Refusal(Outcome::Unavailable, fmt::format("Could not lock {}: {}", folder, Reason(errno)),
                           descriptor);
        struct stat now {};
        if (stat(folder.c_str(), &now) != 0 || !IsSameFolder(now, taken.status)) {
            close(descriptor);
            continue;
        }
        for (const std::string& name : ownFolders) {
            if (IsAnotherUsers(descriptor, name.c_str()))
                return Refusal(Outcome::NotOwned, (std::filesystem::path(folder) / name).string(), descriptor);
        }
        return taken;
    }
    return Refusal(Outcome::Unavailable, fmt::format("{} was removed or replaced as often as it was locked", folder));
}

std::string Unprotected(const std::string& reason)
{
    return fmt::format("{}. Another copy of Zendrik started on this data folder could write over this one's saves: "
                       "play one at a time.",
                       reason);
}

} // namespace

FolderRefused::FolderRefused(const std::string& folder, std::string heading, const std::string& before,
                             const std::string& after)
    : std::runtime_error(fmt::format("{}. {} {} {}", heading, before, folder, after)), folder(folder),
      heading(std::move(heading)), before(before), after(after)
{
}

FolderInUse::FolderInUse(const std::string& folder)
    : FolderRefused(folder, "Zendrik is already running", "It is using the data folder",
                    "and only one game at a time can use a data folder. Close the other one first, or start this one "
                    "with --data-dir and another folder.")
{
}

FolderNotOwned::FolderNotOwned(const std::string& folder)
    : FolderRefused(folder, "This folder is not yours", "Another user owns the folder",
                    "and could hide your saves and backups, or put in a save of their own. Start Zendrik with "
                    "--data-dir and a folder of your own, or give this one back to you.")
{
}

FolderLock::FolderLock(const std::string& folder, std::vector<std::string> ownFolders)
    : folder(Absolute(folder)), ownFolders(std::move(ownFolders))
{
    Taken taken = Take(this->folder, this->ownFolders);
    switch (taken.outcome) {
    case Taken::Outcome::InUse:
        throw FolderInUse(this->folder);
    case Taken::Outcome::NotOwned:
        throw FolderNotOwned(taken.reason);
    case Taken::Outcome::Unavailable:
        problem = Unprotected(taken.reason);
        return;
    case Taken::Outcome::Held:
        descriptor = taken.descriptor;
        device = taken.status.st_dev;
        inode = taken.status.st_ino;
        return;
    }
}

FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        close(descriptor);
}

std::string FolderLock::Problem() const
{
    const std::lock_guard hold(mutex);
    return problem;
}

void FolderLock::Confirm()
{
    const std::lock_guard hold(mutex);
    if (!lost.empty())
        throw FileError(lost);
    struct stat now {};
    if (descriptor >= 0 && stat(folder.c_str(), &now) == 0 && now.st_dev == device && now.st_ino == inode)
        return;

    Taken taken = Take(folder, ownFolders);
    switch (taken.outcome) {
    case Taken::Outcome::Held:
        if (descriptor >= 0)
            close(descriptor);
        descriptor = taken.descriptor;
        device = taken.status.st_dev;
        inode = taken.status.st_ino;
        problem.clear();
        return;
    case Taken::Outcome::Unavailable:
        // As at the start: the player has been told, and the game goes on without the lock.
        if (descriptor < 0)
            return;
        lost = fmt::format("The data folder {} was replaced while the game ran, and could not be locked again: "
                           "nothing more is written there. {}",
                           folder, taken.reason);
        break;
    case Taken::Outcome::InUse:
        lost = fmt::format("The data folder {} was replaced while the game ran, and another copy of Zendrik now "
                           "plays on it: nothing more is written there. Go on in the other copy.",
                           folder);
        break;
    case Taken::Outcome::NotOwned:
        lost = fmt::format("The data folder {} was replaced while the game ran, and {} now belongs to another user: "
                           "nothing more is written there.",
                           folder, taken.reason);
        break;
    }
    throw FileError(lost);
}

} // namespace zendrik
