#pragma once

#include "platform/Clock.h"
#include "platform/FileSystem.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace zendrik {

/// A data folder in memory, written on the caller's thread.
struct FakeFiles final : FileSystem {
    struct File {
        std::string text;
        DateTime written;
        bool synced = true;
        /// When another program last read it; when it was written until then.
        std::optional<DateTime> accessed;
    };

    explicit FakeFiles(const Clock& clock) : clock(clock) {}

    /// Places a file as if it had been written just now.
    void Put(const std::string& path, std::string text) { files[path] = {std::move(text), clock.Now()}; }
    bool Has(const std::string& path) const { return files.contains(path); }
    const std::string& Text(const std::string& path) const { return files.at(path).text; }
    /// Every file that was never synced loses its content.
    void CutPower();

    std::string FullPath(const std::string& path) const override { return "/data/" + path; }
    bool IsSlow() const override { return false; }
    bool Exists(const std::string& path) override;
    std::vector<FileInfo> List(const std::string& folder) override;
    std::string Read(const std::string& path, std::size_t maxBytes) override;
    bool IsLocked(const std::string& path) override;
    void CreateFolder(const std::string& folder) override;
    void Write(const std::string& path, std::string_view text) override;
    void Sync(const std::string& path) override;
    void Copy(const std::string& from, const std::string& to) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

    std::map<std::string, File> files;
    std::set<std::string> locked;
    /// Asked at every operation, with its name and the path it changes. A failed write or copy leaves half its text.
    std::function<bool(std::string_view operation, const std::string& path)> fails;

private:
    void Attempt(std::string_view operation, const std::string& path) const;
    void Store(std::string_view operation, const std::string& path, File file);
    File& Find(const std::string& path);

    const Clock& clock;
};

} // namespace zendrik
