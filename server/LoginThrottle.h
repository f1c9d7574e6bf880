#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace zendrik {

/// Slows the guessing of an account's password: after a few wrong ones from one client, each further try of that
/// client doubles its wait for the next. It counts each client apart, so that a stranger's guesses never lock the owner
/// out. A client is an address, and for IPv6 its /64 network, which one machine usually has whole. It refuses rather
/// than sleeps, so a guesser ties up no thread.
class LoginThrottle {
public:
    using Clock = std::chrono::steady_clock;

    /// Returns how long is left to wait, or zero if the try may go ahead. It then counts as wrong until `Forgive`, so
    /// that guessing in parallel gains nothing.
    std::chrono::seconds Try(const std::string& accountId, const std::string& client, Clock::time_point now);
    void Forgive(const std::string& accountId, const std::string& client);

    /// A client that has not tried for this long starts afresh. It then gets fewer tries in that time than it would
    /// get at the longest wait, so forgetting it gains it nothing.
    static constexpr std::chrono::hours Memory{1};

private:
    struct Record {
        int tries = 0;
        std::chrono::seconds wait{};
        Clock::time_point nextTry;
        Clock::time_point lastTry;
    };

    static std::string Key(const std::string& accountId, const std::string& client);
    void ForgetQuiet(Clock::time_point now);

    std::mutex mutex;
    std::map<std::string, Record> records;
    Clock::time_point lastSweep;
};

/// The wrong passwords that strangers may try on one account, from all their addresses together: a guesser who moves
/// from address to address gets no more tries than one who stays. It is a bucket of tries that refills slowly, and
/// holds back only the clients that `Accounts` finds have never logged in to the account, so the owner is never held
/// back by it. Like `LoginThrottle` it refuses rather than sleeps.
class GuessBudget {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int Tries = 20;
    static constexpr std::chrono::minutes Refill{3}; ///< For one try.

    /// Returns how long is left to wait, or zero and takes a try, which counts as wrong until `Refund`.
    std::chrono::seconds Take(const std::string& accountId, Clock::time_point now);
    void Refund(const std::string& accountId);

private:
    struct Bucket {
        double tries = Tries;
        Clock::time_point filled; ///< When `tries` was last brought up to date.
    };

    void ForgetFull(Clock::time_point now);

    std::mutex mutex;
    std::map<std::string, Bucket> buckets;
    Clock::time_point lastSweep;
};

/// What the throttles count as one client: an address, and for IPv6 its /64 network.
std::string ClientNetwork(const std::string& client);

} // namespace zendrik
