#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zendrik {

struct CloudError {
    std::string text;   ///< For the player.
    std::string report; ///< For the log; never holds a password or a token.
};

using CloudValues = std::map<std::string, std::string>;
/// A key without a value is removed.
using CloudChanges = std::map<std::string, std::optional<std::string>>;

/// The account that keeps a player's save. Requests reach the service in the order they were made. Each is answered by
/// one of its two callbacks, on the main thread and never from within the call itself; a callback may be empty.
class CloudService {
public:
    using OnAccount = std::function<void(const std::string& accountId)>;
    using OnValues = std::function<void(const CloudValues&)>;
    using OnUpdated = std::function<void()>;
    using OnError = std::function<void(const CloudError&)>;

    virtual ~CloudService() = default;

    virtual void LogIn(const std::string& email, const std::string& password, OnAccount, OnError) = 0;
    /// Makes an account and logs in to it.
    virtual void Register(const std::string& email, const std::string& password, const std::string& username, OnAccount,
                          OnError) = 0;
    virtual void GetUserData(const std::string& accountId, OnValues, OnError) = 0;
    /// Changes the account that is logged in now, whole or not at all.
    virtual void UpdateUserData(const CloudChanges&, OnUpdated, OnError) = 0;
    /// Forgets the token at once, and ends it on the server once the uploads already asked for have gone out. No
    /// earlier request is answered any more, and nothing waits for the server's answer.
    virtual void LogOut() = 0;

    virtual bool Busy() const = 0;
    /// Waits at most `seconds` for every request, also those that the callbacks make. Timers fire meanwhile.
    virtual void Finish(double seconds) = 0;
};

} // namespace zendrik
