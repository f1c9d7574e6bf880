#pragma once

#include <string>

namespace zendrik {

class FileSystem;

/// The logs of this run and of the one before, each under its heading. Throws `FileError`.
std::string ProblemReport(FileSystem& files);

} // namespace zendrik
