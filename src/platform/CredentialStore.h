#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zendrik {

/// The device's protected store for passwords. Operations run in order, in the background. Where the device has no
/// such store nothing is kept.
class CredentialStore {
public:
    using OnPassword = std::function<void(const std::optional<std::string>& password)>;

    virtual ~CredentialStore() = default;

    /// False if there is no store, or the last operation did not reach it. Operations are safe to call regardless.
    virtual bool Available() const = 0;
    /// Answers once, on the main thread and never from within the call; with nothing if no password can be had.
    virtual void Read(const std::string& account, OnPassword) = 0;
    virtual void Write(const std::string& account, const std::string& password) = 0;
    virtual void Erase(const std::string& account) = 0;

    virtual bool Busy() const = 0;
    /// Waits at most `seconds` for every operation. Timers fire meanwhile.
    virtual void Finish(double seconds) = 0;
};

} // namespace zendrik
