#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace zendrik {

/// Slows the guessing of an account's password: after a few wrong ones, each further try doubles the wait for the next.
/// It refuses rather than sleeps, so a guesser ties up no thread.
class LoginThrottle {
public:
    using Clock = std::chrono::steady_clock;

    /// Returns how long is left to wait, or zero if the try may go ahead. It then counts as wrong until `Forgive`, so
    /// that guessing in parallel gains nothing.
    std::chrono::seconds Try(const std::string& accountId, Clock::time_point now);
    void Forgive(const std::string& accountId);

private:
    struct Record {
        int tries = 0;
        std::chrono::seconds wait{};
        Clock::time_point nextTry;
    };

    std::mutex mutex;
    std::map<std::string, Record> records;
};

} // namespace zendrik
