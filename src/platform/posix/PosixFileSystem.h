#pragma once

#include "platform/FileSystem.h"
#include "platform/posix/KnownFiles.h"

namespace zendrik {

class FolderLock;

class PosixFileSystem final : public FileSystem {
public:
    /// With a `lock`, every write first makes sure that the folder is still the one that it holds, or, where it had to
    /// lock the folder anew, that no other copy has written there what this one read or wrote.
    explicit PosixFileSystem(std::string dataFolder, FolderLock* lock = nullptr);

    std::string FullPath(const std::string& path) const override { return root + path; }
    bool IsSlow() const override { return true; }
    std::string LockProblem() const override;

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
    void KeepPrivate(const std::string& path) override;

private:
    /// Throws `FileError` where the folder is no longer this game's to write.
    void Confirm() const;

    std::string root;
    FolderLock* lock;
    KnownFiles known;
};

} // namespace zendrik
