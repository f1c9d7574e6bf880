#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace zendrik {

struct HttpLimits {
    double seconds = 15; ///< For the whole exchange, so that a trickle ends too.
    std::size_t bytes = 64 * 1024;
};

/// Fetches small public documents.
class HttpClient {
public:
    using OnBody = std::function<void(const std::optional<std::string>& body)>;

    virtual ~HttpClient() = default;

    /// Answers once, on the main thread and never from within the call: with the body of a complete, successful reply
    /// within the limits, else with nothing.
    virtual void Get(const std::string& url, HttpLimits, OnBody) = 0;

    virtual bool Busy() const = 0;
    /// Waits at most `seconds` for every request. Timers fire meanwhile.
    virtual void Finish(double seconds) = 0;
};

} // namespace zendrik
