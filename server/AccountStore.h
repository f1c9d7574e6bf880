#pragma once

#include "server/Database.h"

#include <map>
#include <mutex>
#include <optional>

namespace zendrik {

struct Account {
    std::string id;
    std::string title;
    std::string email;
    std::string username;
    std::string passwordHash;
};

using AccountValues = std::map<std::string, std::string>;

struct Upload {
    std::map<std::string, std::optional<std::string>> changes; ///< A key without a value is removed.
    std::optional<std::int64_t> number;                        ///< Its place among the uploads made with one token.
};

/// All that is kept on disk. Safe to use from several threads; a change is synced before its call returns.
class AccountStore {
public:
    /// A token lasts `tokenDays` from the log-in that made it.
    AccountStore(const std::string& file, double tokenDays);

    /// Refuses an e-mail or a user name that the title already has.
    void Add(const Account& account);
    /// Refuses them as `Add` does, so that it can be asked before a password is hashed.
    void CheckFree(const std::string& title, const std::string& email, const std::string& username);
    std::optional<Account> Find(const std::string& title, const std::string& email);

    /// Beyond the limit, the account's longest unused token ends; so do all tokens that have expired.
    void AddToken(const std::string& accountId, const std::string& tokenHash);
    struct TokenRecord {
        std::string owner;
        bool expired = false;
    };
    std::optional<TokenRecord> FindToken(const std::string& tokenHash);
    void EndToken(const std::string& tokenHash);

    /// Whether `client` has logged in to the account, or made it; the latest few are kept.
    bool Knows(const std::string& accountId, const std::string& client);
    void Remember(const std::string& accountId, const std::string& client);

    AccountValues Values(const std::string& accountId);
    /// Of the keys and values that `Values` returns, before an answer quotes them.
    std::size_t ValuesBytes(const std::string& accountId);
    /// Refuses an upload that was overtaken by a later one, or that overfills the account.
    void Apply(const std::string& accountId, const std::string& tokenHash, const Upload& upload);

private:
    struct Size {
        std::size_t keys = 0;
        std::size_t bytes = 0;
    };

    void RefuseTaken(const std::string& title, const std::string& email, const std::string& username);
    void UseToken(const std::string& tokenHash, std::optional<std::int64_t> uploadNumber);
    Size Measure(const std::string& accountId);
    void CheckSize(const std::string& accountId);

    std::mutex mutex;
    Database database;
    double tokenDays;
};

} // namespace zendrik
