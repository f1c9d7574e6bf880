#pragma once

#include <string_view>

namespace zendrik {

/// May be written from any thread.
class Logger {
public:
    virtual ~Logger() = default;
    virtual void Line(std::string_view text) = 0;
    virtual void Error(std::string_view text) = 0;
};

} // namespace zendrik
