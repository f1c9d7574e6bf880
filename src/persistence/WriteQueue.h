#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>

namespace zendrik {

/// Runs each write on a thread of its own: those of one path in the order they came, different paths side by side.
/// Used from the main thread only. It waits for its writes when it is destroyed.
class WriteQueue {
public:
    /// Gives the reason why it failed, or nothing.
    using Write = std::function<std::optional<std::string>()>;

    /// Without threads, a write has ended when `Start` returns.
    explicit WriteQueue(bool useThreads) : useThreads(useThreads) {}
    ~WriteQueue() { WaitForAll(); }

    void Start(const std::string& path, Write write);
    bool IsRunning(const std::string& path) const;
    /// Gives the outcome of the last write of `path`.
    std::optional<std::string> Wait(const std::string& path) const;
    void WaitForAll() const;

private:
    using Outcome = std::shared_future<std::optional<std::string>>;

    bool useThreads;
    std::map<std::string, Outcome> latest;
};

} // namespace zendrik
