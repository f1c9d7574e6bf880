/*
 * Keeps files in a map from path to content and lets a test break any operation on the way. Each
 * `FileSystem` operation passes through `Attempt`, which throws if the test's `fails` says so.
 * Writes and copies go through `Store`, which puts half the text in place before it asks, so that
 * a failure leaves a torn file.
 */
#include "support/FakeFiles.h"

namespace zendrik {

void FakeFiles::CutPower()
{
    for (auto& [path, file] : files) {
        // The file stays in the map with empty text, so `Exists` still finds it after the cut.
        if (!file.synced)
            file.text.clear();
    }
}

bool FakeFiles::Exists(const std::string& path)
{
    Attempt("Exists", path);
    return Has(path);
}

std::vector<FileInfo> FakeFiles::List(const std::string& folder)
{
    Attempt("List", folder);
    std::vector<FileInfo> found;
    for (const auto& [path, file] : files) {
        // Lists direct children only, and `folder` must end in a slash. With "Saves/",
        // "Saves/a.txt" is found as "a.txt", while "Saves/old/b.txt" has a further slash and is
        // left out.
        if (path.starts_with(folder) && path.find('/', folder.size()) == std::string::npos)
            found.push_back({path.substr(folder.size()), file.accessed.value_or(file.written), file.written});
    }
    return found;
}

std::string FakeFiles::Read(const std::string& path, std::size_t maxBytes)
{
    Attempt("Read", path);
    if (Find(path).text.size() > maxBytes)
        throw FileError("Too large: " + path);
    return Text(path);
}

bool FakeFiles::IsLocked(const std::string& path)
{
    Attempt("IsLocked", path);
    return locked.contains(path);
}

void FakeFiles::CreateFolder(const std::string& folder)
{
    Attempt("CreateFolder", folder);
}

void FakeFiles::Write(const std::string& path, std::string_view text)
{
    Store("Write", path, {std::string(text), clock.Now(), false});
}

void FakeFiles::Sync(const std::string& path)
{
    Attempt("Sync", path);
    if (Has(path))
        Find(path).synced = true;
}

void FakeFiles::Copy(const std::string& from, const std::string& to)
{
    // `Find` runs before `Store`, so a missing source throws while the target is still untouched.
    Store("Copy", to, Find(from));
}

void FakeFiles::Rename(const std::string& from, const std::string& to)
{
    // The test's `fails` is given the new path, not the old one. A failure here leaves both files
    // as they were.
    Attempt("Rename", to);
    // The file is taken out before its old entry is erased, so renaming a path to itself keeps the
    // content.
    File moved = std::move(Find(from));
    files.erase(from);
    files[to] = std::move(moved);
}

void FakeFiles::Remove(const std::string& path)
{
    Attempt("Remove", path);
    files.erase(path);
}

void FakeFiles::Attempt(std::string_view operation, const std::string& path) const
{
    if (fails && fails(operation, path))
        throw FileError(std::string(operation) + " failed: " + path);
}

void FakeFiles::Store(std::string_view operation, const std::string& path, File file)
{
    // Five bytes leave two here, marked as not synced. If `Attempt` throws, this half has already
    // replaced the old content.
    files[path] = {file.text.substr(0, file.text.size() / 2), file.written, false};
    Attempt(operation, path);
    files[path] = std::move(file);
}

FakeFiles::File& FakeFiles::Find(const std::string& path)
{
    if (!Has(path))
        throw FileError("No such file: " + path);
    return files.at(path);
}

} // namespace zendrik
