/*
 * Does the game's file work under one root folder and reports failures as `FileError`. Each method
 * that changes the folder calls `Confirm` first, so a lost lock throws before anything is touched.
 * Reads, writes, copies, renames and removals then record in `known` what they found or left, and
 * the lock compares the files with that when it has to be taken anew.
 */
#include "platform/posix/PosixFileSystem.h"

#include "platform/posix/FolderLock.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace zendrik {
namespace {

#ifdef O_NOATIME
constexpr int KeepAccessTime = O_NOATIME;
#else
constexpr int KeepAccessTime = 0;
#endif

// The default argument reads `errno` as the call is made, before formatting the message can change
// it.
[[noreturn]] void Fail(std::string_view verb, const std::string& path, int error = errno)
{
    throw FileError(fmt::format("Could not {} {}: {}", verb, path, std::generic_category().message(error)));
}

/// The saves, the backups and the login file are the player's alone.
constexpr mode_t OwnerOnly = 0600;
constexpr mode_t FolderOwnerOnly = 0700;
constexpr mode_t OthersAccess = 0077;

// Owns one descriptor. The constructor throws when it gets none, so a new object holds an open
// file.
class OpenFile {
public:
    /// Never waits, even when a pipe lies where the file should be.
    OpenFile(const std::string& path, int flags)
    {
        flags |= O_CLOEXEC | O_NONBLOCK;
        descriptor = open(path.c_str(), flags, OwnerOnly);
        if (descriptor < 0 && errno == EPERM) // Only its owner may keep a file's access time.
            descriptor = open(path.c_str(), flags & ~KeepAccessTime, OwnerOnly);
        if (descriptor < 0)
            Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        // -1 after `Close`: closing the number again could hit a file that another thread has
        // opened since.
        if (descriptor >= 0)
            close(descriptor);
    }

    operator int() const { return descriptor; }
    /// Some file systems report a failed write only here.
    bool Close() { return close(std::exchange(descriptor, -1)) == 0; }

private:
    int descriptor;
};

DateTime ToDateTime(const timespec& time)
{
    constexpr double NanosecondsPerSecond = 1e9;
    return DateTime::FromUnixSeconds(static_cast<double>(time.tv_sec))
           + static_cast<double>(time.tv_nsec) / NanosecondsPerSecond;
}

} // namespace

PosixFileSystem::PosixFileSystem(std::string dataFolder, FolderLock* lock) : root(std::move(dataFolder)), lock(lock)
{
    if (!root.ends_with('/'))
        root += '/';
}

std::string PosixFileSystem::LockProblem() const
{
    return lock ? lock->Problem() : std::string();
}

void PosixFileSystem::Confirm() const
{
    // Without a lock nothing is checked. `FolderLock` relies on this: it makes the folder through
    // a file system that has no lock, while its own mutex may be held.
    if (lock)
        lock->Confirm(known);
}

bool PosixFileSystem::Exists(const std::string& path)
{
    struct stat status {};
    // `lstat` does not follow links, so a link that leads nowhere still exists. Only ENOENT means
    // absent; a path that cannot be looked at throws instead of passing for a missing save.
    if (lstat(FullPath(path).c_str(), &status) == 0)
        return true;
    if (errno != ENOENT)
        Fail("look for", FullPath(path));
    known.Missing(FullPath(path));
    return false;
}

std::vector<FileInfo> PosixFileSystem::List(const std::string& folder)
{
    std::vector<FileInfo> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FullPath(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        struct stat status {};
        // `stat` follows links, so a link to a regular file is listed too. An entry that vanishes
        // during the listing is left out.
        if (stat(entry->path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
            files.push_back({entry->path().filename(), ToDateTime(status.st_atim), ToDateTime(status.st_mtim)});
    }
    if (error)
        Fail("list", FullPath(folder), error.value());
    return files;
}

std::string PosixFileSystem::Read(const std::string& path, std::size_t maxBytes)
{
    const OpenFile file(FullPath(path), O_RDONLY | KeepAccessTime);
    std::string text;
    std::array<char, 1 << 16> buffer;
    // An error gives -1, which also enters the loop; only 0, the end of the file, leaves it.
    while (const ssize_t count = read(file, buffer.data(), buffer.size())) {
        if (count > 0)
            text.append(buffer.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("read", FullPath(path));
        // Checked for each piece, so an oversized file stops at most one buffer past the limit.
        // Exactly `maxBytes` is allowed.
        if (text.size() > maxBytes)
            Fail("read", FullPath(path), EFBIG);
    }
    known.Holds(FullPath(path), text);
    return text;
}

bool PosixFileSystem::IsLocked(const std::string& path)
{
    if (!Exists(path))
        return false;
    const OpenFile file(FullPath(path), O_RDONLY);
    // The lock belongs to the descriptor, so one held elsewhere in this process counts as well. If
    // this call gets the lock, closing `file` on return lets it go.
    return flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

void PosixFileSystem::CreateFolder(const std::string& folder)
{
    Confirm();
    std::filesystem::path made;
    // Makes each parent in turn: for "/a/b" it tries "/", "/a" and "/a/b". Folders that exist
    // already keep their mode.
    for (const std::filesystem::path& name : std::filesystem::path(FullPath(folder))) {
        made /= name;
        if (mkdir(made.c_str(), FolderOwnerOnly) != 0 && errno != EEXIST)
            Fail("create", made.string());
    }
    struct stat status {};
    // EEXIST is also what a plain file of that name gives, so the result must prove to be a
    // folder.
    if (stat(made.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        Fail("create", FullPath(folder), ENOTDIR);
}

void PosixFileSystem::Write(const std::string& path, std::string_view text)
{
    Confirm();
    // The old file may share its content with a copy, so it is never written over.
    Remove(path);
    // `Remove` has just noted the path as missing. If the write stopped midway, the partial file
    // would then pass for another copy's save.
    known.Forget(FullPath(path));
    // O_EXCL makes the open fail if anything has appeared at the path since the removal.
    OpenFile file(FullPath(path), O_WRONLY | O_CREAT | O_EXCL);
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t count = write(file, rest.data(), rest.size());
        if (count >= 0)
            rest.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("write", FullPath(path));
    }
    if (!file.Close())
        Fail("write", FullPath(path));
    known.Holds(FullPath(path), text);
}

void PosixFileSystem::Sync(const std::string& path)
{
    // A descriptor for reading will do, since `fsync` flushes the file and not just what was
    // written through this descriptor.
    const OpenFile file(FullPath(path), O_RDONLY);
    // EINVAL: this kind of file system has nothing to sync.
    if (fsync(file) != 0 && errno != EINVAL)
        Fail("sync", FullPath(path));
}

void PosixFileSystem::Copy(const std::string& from, const std::string& to)
{
    Confirm();
    // `link` and `copy_file` both fail where the target exists. `from` and `to` must therefore
    // name different files.
    Remove(to);
    // A second name costs no write, no sync and no room on a full disk.
    if (link(FullPath(from).c_str(), FullPath(to).c_str()) == 0) {
        known.Copied(FullPath(from), FullPath(to));
        return;
    }
    // No entry stands until the copy is whole and synced, so a partial one is not taken for a
    // change.
    known.Forget(FullPath(to));
    std::error_code error;
    if (!std::filesystem::copy_file(FullPath(from), FullPath(to), error))
        Fail("copy", FullPath(from), error.value());
    Sync(to);
    known.Copied(FullPath(from), FullPath(to));
}

void PosixFileSystem::Rename(const std::string& from, const std::string& to)
{
    Confirm();
    if (std::rename(FullPath(from).c_str(), FullPath(to).c_str()) != 0)
        Fail("rename", FullPath(from));
    known.Moved(FullPath(from), FullPath(to));
}

void PosixFileSystem::Remove(const std::string& path)
{
    Confirm();
    // A file that is already gone is no failure. It is noted as missing either way, so one that
    // turns up later counts as another copy's.
    if (unlink(FullPath(path).c_str()) != 0 && errno != ENOENT)
        Fail("delete", FullPath(path));
    known.Missing(FullPath(path));
}

void PosixFileSystem::KeepPrivate(const std::string& path)
{
    Confirm();
    struct stat status {};
    if (lstat(FullPath(path).c_str(), &status) != 0)
        Fail("look for", FullPath(path));
    // A link may lead out of the folder, a file of another user is not the player's to change, and a folder with the
    // sticky bit, such as the temporary folder, is shared on purpose.
    const bool shared = S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX) != 0;
    if (S_ISLNK(status.st_mode) || status.st_uid != geteuid() || shared || (status.st_mode & OthersAccess) == 0)
        return;
    // Clears the rights of group and others and keeps the owner's: 0644 becomes 0600, and 0755
    // becomes 0700. The last mask drops the file type bits, which are not part of a mode to set.
    if (chmod(FullPath(path).c_str(), status.st_mode & ~OthersAccess & 07777) != 0)
        Fail("protect", FullPath(path));
}

} // namespace zendrik
