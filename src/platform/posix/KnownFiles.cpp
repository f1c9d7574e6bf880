/*
 * Remembers a size and hash for each path and later rereads the files to find one that differs. A
 * path has one of three states: known content, known absence (an entry that holds nothing), or no
 * entry, in which case `Changed` passes over it. One mutex guards the map, also while `Changed`
 * reads the files.
 */
#include "platform/posix/KnownFiles.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace zendrik {

KnownFiles::Content KnownFiles::Of(std::string_view content)
{
    // Two different saves share a 64-bit hash once in 2^64 times.
    return {.size = content.size(), .hash = std::hash<std::string_view>{}(content)};
}

void KnownFiles::Holds(const std::string& path, std::string_view content)
{
    const Content known = Of(content);
    const std::lock_guard hold(mutex);
    files[path] = known;
}

void KnownFiles::Missing(const std::string& path)
{
    const std::lock_guard hold(mutex);
    files[path] = std::nullopt;
}

void KnownFiles::Forget(const std::string& path)
{
    const std::lock_guard hold(mutex);
    files.erase(path);
}

void KnownFiles::Copied(const std::string& from, const std::string& to)
{
    const std::lock_guard hold(mutex);
    // An unknown source makes the target unknown too; an old entry left for `to` would report this
    // copy's own file as changed.
    if (const auto known = files.find(from); known != files.end())
        files[to] = known->second;
    else
        files.erase(to);
}

void KnownFiles::Moved(const std::string& from, const std::string& to)
{
    // The order matters: `Missing` overwrites the entry that `Copied` reads.
    Copied(from, to);
    Missing(from);
}

bool KnownFiles::IsAsKnown(const std::string& path, const std::optional<Content>& known)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return errno == ENOENT;
    // A folder the game made where it once looked for it holds no save itself.
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        close(descriptor);
        return true;
    }
    std::string content;
    std::array<char, 1 << 16> buffer;
    ssize_t count = 0;
    // Ends with 0 at the end of the file, or with -1 on an error other than an interruption, which
    // then counts as a change.
    while ((count = read(descriptor, buffer.data(), buffer.size())) != 0) {
        if (count > 0)
            content.append(buffer.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    close(descriptor);
    // What cannot be read cannot be told to be this copy's.
    return count == 0 && known && Of(content) == *known;
}

std::optional<std::string> KnownFiles::Changed() const
{
    const std::lock_guard hold(mutex);
    for (const auto& [path, known] : files) {
        if (!IsAsKnown(path, known))
            return path;
    }
    return std::nullopt;
}

} // namespace zendrik
