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

/// Where the folder itself cannot be locked, a file in it is: a file system that locks only what is open for writing,
/// as NFS does, or a folder that its owner may not read.
constexpr const char* LockFileName = "Zendrik.lock";

/// The folder's descriptor, or that of the file in it, under the lock, or why there is none.
struct Taken {
    enum class Outcome { Held, InUse, NotOwned, Unavailable };

    Outcome outcome = Outcome::Unavailable;
    int descriptor = -1;
    int lockFile = -1;
    struct stat status {};
    struct stat fileStatus {};
    /// The folder that is not the player's, or what kept the lock away.
    std::string reason;
};

void CloseAll(const Taken& taken)
{
    for (const int descriptor : {taken.descriptor, taken.lockFile}) {
        if (descriptor >= 0)
            close(descriptor);
    }
}

Taken Refusal(Taken::Outcome outcome, std::string reason, const Taken& held = {})
{
    CloseAll(held);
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

/// 0, or why the lock was not taken at once.
int LockAtOnce(int descriptor)
{
    int locked = 0;
    do
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}

std::string LockFilePath(const std::string& folder)
{
    return (std::filesystem::path(folder) / LockFileName).string();
}

/// Locks the file of the folder that stands in for it, into `taken`; 0, or why not. A lock file that cannot be opened,
/// as one that root left or that was made unreadable, is replaced: the folder is the player's.
int LockFileIn(const std::string& folder, Taken& taken)
{
    const std::string path = LockFilePath(folder);
    constexpr int Flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int descriptor = open(path.c_str(), Flags, 0600);
    if (descriptor < 0 && (errno == EACCES || errno == EPERM) && unlink(path.c_str()) == 0)
        descriptor = open(path.c_str(), Flags, 0600);
    if (descriptor < 0)
        return errno;
    if (const int error = LockAtOnce(descriptor); error != 0) {
        close(descriptor);
        return error;
    }
    if (fstat(descriptor, &taken.fileStatus) != 0) {
        const int error = errno;
        close(descriptor);
        return error;
    }
    taken.lockFile = descriptor;
    return 0;
}

/// The folder's descriptor; the one that holds its lock already where `held` is of this folder, since a second
/// descriptor of it could not lock it beside the first. -1 where the folder cannot be read.
int OpenFolder(const std::string& folder, int held, struct stat& status)
{
    struct stat heldStatus {};
    if (held >= 0 && fstat(held, &heldStatus) == 0 && stat(folder.c_str(), &status) == 0
        && IsSameFolder(status, heldStatus))
        return fcntl(held, F_DUPFD_CLOEXEC, 0);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

Taken Take(const std::string& folder, const std::vector<std::string>& ownFolders, int held)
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
        Taken taken{.outcome = Outcome::Held};
        taken.descriptor = OpenFolder(folder, held, taken.status);
        if (taken.descriptor < 0 && errno != EACCES)
            return Refusal(Outcome::Unavailable, fmt::format("Could not open {}: {}", folder, Reason(errno)));
        // An unreadable folder is looked at by its name.
        const int at = taken.descriptor >= 0 ? taken.descriptor : AT_FDCWD;
        const std::string self = taken.descriptor >= 0 ? std::string(".") : folder;
        const auto within = [&, byName = taken.descriptor < 0](const std::string& name) {
            return byName ? (std::filesystem::path(folder) / name).string() : name;
        };
        if (fstatat(at, self.c_str(), &taken.status, 0) != 0)
            return Refusal(Outcome::Unavailable, fmt::format("Could not open {}: {}", folder, Reason(errno)), taken);
        if (IsAnotherUsers(at, self.c_str()))
            return Refusal(Outcome::NotOwned, folder, taken);

        const int folderError = taken.descriptor >= 0 ? LockAtOnce(taken.descriptor) : EACCES;
        if (folderError == EWOULDBLOCK)
            return Refusal(Outcome::InUse, folder, taken);
        for (const std::string& name : ownFolders) {
            if (IsAnotherUsers(at, within(name).c_str()))
                return Refusal(Outcome::NotOwned, (std::filesystem::path(folder) / name).string(), taken);
        }
        // Taken also where the folder is locked: a copy that cannot lock the folder meets this one here.
        const int fileError = LockFileIn(folder, taken);
        if (fileError == EWOULDBLOCK)
            return Refusal(Outcome::InUse, folder, taken);
        if (folderError != 0 && fileError != 0)
            return Refusal(Outcome::Unavailable,
                           fmt::format("Could not lock {}: {}, nor a file in it: {}", folder, Reason(folderError),
                                       Reason(fileError)),
                           taken);

        struct stat now {};
        if (stat(folder.c_str(), &now) != 0 || !IsSameFolder(now, taken.status)) {
            CloseAll(taken);
            continue;
        }
        // The lock file holds the lock; the folder's descriptor, which holds none, has done its part.
        if (folderError != 0 && taken.descriptor >= 0)
            close(std::exchange(taken.descriptor, -1));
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
    Taken taken = Take(this->folder, this->ownFolders, -1);
    switch (taken.outcome) {
    case Taken::Outcome::InUse:
        throw FolderInUse(this->folder);
    case Taken::Outcome::NotOwned:
        throw FolderNotOwned(taken.reason);
    case Taken::Outcome::Unavailable:
        problem = Unprotected(taken.reason);
        return;
    case Taken::Outcome::Held:
        Keep(taken.descriptor, taken.lockFile, taken.status, taken.fileStatus);
        return;
    }
}

FolderLock::~FolderLock()
{
    Release();
}

void FolderLock::Keep(int folderDescriptor, int fileDescriptor, const struct stat& folderStatus,
                      const struct stat& fileStatus)
{
    Release();
    descriptor = folderDescriptor;
    lockFile = fileDescriptor;
    device = folderStatus.st_dev;
    inode = folderStatus.st_ino;
    fileDevice = fileStatus.st_dev;
    fileInode = fileStatus.st_ino;
}

void FolderLock::Release()
{
    for (int* held : {&descriptor, &lockFile}) {
        if (*held >= 0)
            close(std::exchange(*held, -1));
    }
}

bool FolderLock::SameFolder() const
{
    struct stat now {};
    return (descriptor >= 0 || lockFile >= 0) && stat(folder.c_str(), &now) == 0 && now.st_dev == device
           && now.st_ino == inode;
}

bool FolderLock::StillHeld() const
{
    struct stat now {};
    return SameFolder()
           && (lockFile < 0
               || (stat(LockFilePath(folder).c_str(), &now) == 0 && now.st_dev == fileDevice
                   && now.st_ino == fileInode));
}

std::string FolderLock::Problem() const
{
    const std::lock_guard hold(mutex);
    return problem;
}

void FolderLock::Confirm(const KnownFiles& known)
{
    const std::lock_guard hold(mutex);
    if (!lost.empty())
        throw FileError(lost);
    if (StillHeld())
        return;

    const bool held = descriptor >= 0 || lockFile >= 0;
    const std::string lock = fmt::format("The data folder {} {} while the game ran", folder,
                                         SameFolder() ? "lost its lock file" : "was replaced");
    Taken taken = Take(folder, ownFolders, descriptor);
    switch (taken.outcome) {
    case Taken::Outcome::Held:
        Keep(taken.descriptor, taken.lockFile, taken.status, taken.fileStatus);
        // Without the lock another copy could have played there, and ended since.
        if (!known.Changed()) {
            problem.clear();
            return;
        }
        lost = fmt::format("{}, and another copy of Zendrik has saved there since: nothing more is written there, to "
                           "keep what it saved. Start the game again to go on from that.",
                           lock);
        break;
    case Taken::Outcome::Unavailable:
        // As at the start: the player has been told, and the game goes on without the lock.
        if (!held)
            return;
        lost = fmt::format("{}, and could not be locked again: nothing more is written there. {}", lock, taken.reason);
        break;
    case Taken::Outcome::InUse:
        lost = fmt::format("{}, and another copy of Zendrik now plays on it: nothing more is written there. Go on in "
                           "the other copy.",
                           lock);
        break;
    case Taken::Outcome::NotOwned:
        lost =
            fmt::format("{}, and {} now belongs to another user: nothing more is written there.", lock, taken.reason);
        break;
    }
    // Whatever it held it lets go: this copy plays there no more, and a copy started later may.
    Release();
    throw FileError(lost);
}

} // namespace zendrik
