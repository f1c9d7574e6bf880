#pragma once

#include <string>
#include <string_view>

namespace zendrik {

class FileSystem;
class Logger;

constexpr int MaxBackups = 50;

/// However it fails, and wherever it is cut off, `path` holds its whole old text or the whole new one.
/// The old text is kept as the ".bak" companion. Throws `FileError`.
void ReplaceFile(FileSystem& files, Logger& log, const std::string& path, std::string_view text);

/// Writes the newest backup. The others close ranks by being renamed, so each keeps its age, and only the oldest of a
/// full set is lost. Throws `FileError`.
void AddBackup(FileSystem& files, Logger& log, std::string_view text);

} // namespace zendrik
