#pragma once

namespace zendrik {

class FileSystem;
class Logger;

/// Takes away what other users may do with the data folder and the game's files in it, where an older version left
/// them open. The player's own files beside them stay as they are.
void KeepFilesPrivate(FileSystem& files, Logger& log);

} // namespace zendrik
