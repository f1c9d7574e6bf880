#pragma once

#include "server/AccountStore.h"
#include "server/HashTurns.h"
#include "server/LoginThrottle.h"

#include <functional>

namespace zendrik {

struct Credentials {
    std::string title;
    std::string email;
    std::string password;
};

struct Access {
    std::string accountId;
    std::string token;
};

/// Who may do what. Safe to use from several threads; what is not allowed throws a Refusal.
class Accounts {
public:
    /// Receives the outcome of a call that hashes a password, on the thread that hashed it: `outcome` returns the
    /// access that it grants, or throws the Refusal.
    using Granted = std::function<void(const std::function<Access()>& outcome)>;

    /// A log-in lasts `tokenDays`.
    explicit Accounts(const std::string& databaseFile, double tokenDays = 30) : store(databaseFile, tokenDays) {}

    /// `client` is the address that the request came from. What can be refused before the password is hashed throws
    /// at once; otherwise the call waits for its turn to hash, which holds no thread of the caller's, and ends in
    /// `granted`.
    void Register(const Credentials& credentials, const std::string& username, const std::string& client,
                  Granted granted);
    void LogIn(const Credentials& credentials, const std::string& client, Granted granted);
    /// `holdRoom` is told the size of the values before they are read, and throws if there is no room for them.
    AccountValues Read(const Access& access, const std::function<void(std::size_t bytes)>& holdRoom);
    void Write(const Access& access, const Upload& upload);
    /// Ends the token, if it is one.
    void LogOut(const std::string& token);

private:
    Access Grant(const std::string& accountId);
    void Authorize(const Access& access);

    AccountStore store;
    LoginThrottle throttle;
    GuessBudget strangers;
    GuessBudget newAccounts{NewAccounts};
    /// Last, so that the hashes that wait for their turn end before what they use.
    HashTurns turns;
};

} // namespace zendrik
