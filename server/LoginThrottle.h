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

/// How much a `GuessBudget` holds, and how soon one more comes back.
struct BudgetRate {
    int tries;
    std::chrono::minutes refill; ///< For one try.
};

/// The wrong passwords that strangers may try on one account, from all their addresses together: a guesser who moves
/// from address to address gets no more tries than one who stays.
constexpr BudgetRate StrangersGuesses{.tries = 20, .refill = std::chrono::minutes(3)};
/// The accounts made from one client, by `ClientNetwork`: one address makes only a few in a while.
constexpr BudgetRate NewAccounts{.tries = 3, .refill = std::chrono::minutes(10)};

/// A bucket of tries for each key that refills slowly: the strangers' guesses of one account (they hold back only the
/// clients that `Accounts` finds have never logged in to it, so the owner is never held back by them), or the accounts
/// made from one client network. Like `LoginThrottle` it refuses rather than sleeps.
class GuessBudget {
public:
    using Clock = std::chrono::steady_clock;

    explicit GuessBudget(BudgetRate rate = StrangersGuesses) : rate(rate) {}

    /// Returns how long is left to wait, or zero and takes a try, which counts as spent until `Refund`.
    std::chrono::seconds Take(const std::string& key, Clock::time_point now);
    void Refund(const std::string& key);

private:
    struct Bucket {
        double tries;
        Clock::time_point filled; ///< When `tries` was last brought up to date.
    };

    double Filled(const Bucket& bucket, Clock::time_point now) const;
    void ForgetFull(Clock::time_point now);

    const BudgetRate rate;
    std::mutex mutex;
    std::map<std::string, Bucket> buckets;
    Clock::time_point lastSweep;
};

/// What the throttles count as one client: an address, and for IPv6 its /64 network.
std::string ClientNetwork(const std::string& client);

} // namespace zendrik
