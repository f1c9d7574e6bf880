#pragma once

#include "platform/CredentialStore.h"

#include <QObject>

namespace QKeychain {
class Job;
}

namespace zendrik {

/// The system's keychain, with no fallback to a file.
class QtCredentialStore final : public CredentialStore, private QObject {
public:
    /// `service` is the name that the passwords are filed under.
    explicit QtCredentialStore(const std::string& service = "Zendrik");

    bool Available() const override { return available; }
    void Read(const std::string& account, OnPassword onPassword) override;
    void Write(const std::string& account, const std::string& password) override;
    void Erase(const std::string& account) override;
    bool Busy() const override { return outstanding > 0; }
    void Finish(double seconds) override;

private:
    /// Calls `onDone` once: when the job ends, or when we stop waiting for it. The job deletes itself.
    void Run(QKeychain::Job* job, const std::string& account, std::function<void(bool succeeded)> onDone = {});

    QString service;
    bool available;
    int outstanding = 0;
};

} // namespace zendrik
