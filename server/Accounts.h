#pragma once

#include "server/AccountStore.h"
#include "server/LoginThrottle.h"

#include <atomic>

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
    /// A log-in lasts `tokenDays`.
    explicit Accounts(const std::string& databaseFile, double tokenDays = 30) : store(databaseFile, tokenDays) {}

    /// `client` is the address that the request came from.
    Access Register(const Credentials& credentials, const std::string& username, const std::string& client);
    Access LogIn(const Credentials& credentials, const std::string& client);
    AccountValues Read(const Access& access);
    void Write(const Access& access, const Upload& upload);
    /// Ends the token, if it is one.
    void LogOut(const std::string& token);

private:
    Access Grant(const std::string& accountId);
    void Authorize(const Access& access);

    AccountStore store;
    LoginThrottle throttle;
    GuessBudget strangers;
    std::atomic<int> strangersHashing = 0; ///< Registrations and strangers' log-ins that hash, or wait to.
};

} // namespace zendrik
