#pragma once

#include <string>

namespace zendrik {

class Driver;

/// Carries out one line of the driver's language, and answers with one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

} // namespace zendrik
