/*
 * Answers cloud account and credential requests from memory, but never inside the request itself.
 * A request settles its outcome and changes the stored data at once, then queues its callback;
 * `Finish` runs the queue in the order of the requests. Code under test therefore meets the gap
 * between asking and being answered, and `Busy` stays true as long as an answer is waiting.
 */
#pragma once

#include "platform/CloudService.h"
#include "platform/CredentialStore.h"

#include <deque>
#include <utility>

namespace zendrik {

/// Keeps replies back until `Finish`, as a real service answers only later.
template <typename Service>
struct AnswersLater : Service {
    bool Busy() const override { return !replies.empty(); }

    void Finish(double) override
    {
        // The queue is looked at again after each reply, so a request made from within a callback
        // is answered in this same call.
        while (!replies.empty()) {
            // The reply leaves the queue before it runs, because its callback may queue another or
            // empty the queue through `LogOut`.
            const std::function<void()> reply = std::move(replies.front());
            replies.pop_front();
            reply();
        }
    }

protected:
    // Copies the callback and its arguments, so `GetUserData` delivers the values as they stood at
    // the request, even if an update follows before `Finish`. An empty callback queues nothing.
    void Reply(auto callback, auto... arguments)
    {
        if (callback)
            replies.push_back([=] { callback(arguments...); });
    }

    std::deque<std::function<void()>> replies;
};

/// One account, which takes any password.
struct FakeCloud final : AnswersLater<CloudService> {
    void LogIn(const std::string& email, const std::string&, OnAccount onAccount, OnError onError) override
    {
        failure ? Reply(onError, *failure) : Reply(onAccount, email);
    }

    void Register(const std::string& email, const std::string& password, const std::string&, OnAccount onAccount,
                  OnError onError) override
    {
        LogIn(email, password, onAccount, onError);
    }

    void GetUserData(const std::string&, OnValues onValues, OnError onError) override
    {
        failure ? Reply(onError, *failure) : Reply(onValues, values);
    }

    void UpdateUserData(const CloudChanges& changes, OnUpdated onUpdated, OnError onError) override
    {
        if (failure) {
            Reply(onError, *failure);
            return;
        }
        // A change without a value only removes its key; keys that are not among the changes stay
        // as they are.
        for (const auto& [key, value] : changes) {
            values.erase(key);
            if (value)
                values[key] = *value;
        }
        Reply(onUpdated);
    }

    // Answers still waiting are dropped and their callbacks never run. The stored values stay.
    void LogOut() override { replies.clear(); }

    CloudValues values;
    /// While set, every request fails with it.
    std::optional<CloudError> failure;
};

struct FakeCredentials final : AnswersLater<CredentialStore> {
    bool Available() const override { return true; }

    void Read(const std::string& account, OnPassword onPassword) override
    {
        const auto found = passwords.find(account);
        Reply(onPassword, found == passwords.end() ? std::nullopt : std::optional(found->second));
    }

    void Write(const std::string& account, const std::string& password) override { passwords[account] = password; }
    void Erase(const std::string& account) override { passwords.erase(account); }

    std::map<std::string, std::string> passwords;
};

} // namespace zendrik
