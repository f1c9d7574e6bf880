#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace zendrik {

/// What this copy of the game last read or wrote in each file of its data folder, and where it knew there was none,
/// so that a folder it had to lock anew can tell whether another copy has saved there meanwhile. Files are known by
/// their content alone: a copy of the folder, made with any tool, holds the same content under new inodes and times,
/// and another copy's save differs from this one's at least in its play time.
class KnownFiles {
public:
    void Holds(const std::string& path, std::string_view content);
    void Missing(const std::string& path);
    /// What the file holds can no longer be told, as after a write that failed midway.
    void Forget(const std::string& path);
    void Copied(const std::string& from, const std::string& to);
    void Moved(const std::string& from, const std::string& to);

    /// The first file that holds what this copy did not leave there, or stands where it knew there was none. A file
    /// that is gone was written by no one, as when the folder was removed and made again.
    std::optional<std::string> Changed() const;

private:
    struct Content {
        std::size_t size = 0;
        std::size_t hash = 0;

        friend bool operator==(const Content&, const Content&) = default;
    };

    static Content Of(std::string_view content);
    static bool IsAsKnown(const std::string& path, const std::optional<Content>& known);

    mutable std::mutex mutex;
    /// Nothing for a file that is not there.
    std::map<std::string, std::optional<Content>> files;
};

} // namespace zendrik
