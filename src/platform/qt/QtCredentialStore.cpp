#include "platform/qt/QtCredentialStore.h"

#include "platform/qt/EventWait.h"

#include <QFileInfo>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace zendrik {
namespace {

/// Long enough for the player to unlock the keychain when the system asks.
constexpr std::chrono::seconds Patience{60};

/// On Linux the store is a service on the session bus; asking for it where there is no bus would try to launch one.
bool MayHaveStore()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
           || QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
#else
    return true;
#endif
}

} // namespace

QtCredentialStore::QtCredentialStore(const std::string& service)
    : service(QString::fromStdString(service)), available(MayHaveStore())
{
}

void QtCredentialStore::Read(const std::string& account, OnPassword onPassword)
{
    auto* job = new QKeychain::ReadPasswordJob(service);
    Run(job, account, [job, onPassword = std::move(onPassword)](bool succeeded) {
        onPassword(succeeded ? std::optional(job->textData().toStdString()) : std::nullopt);
    });
}

void QtCredentialStore::Write(const std::string& account, const std::string& password)
{
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setTextData(QString::fromStdString(password));
    Run(job, account);
}

void QtCredentialStore::Erase(const std::string& account)
{
    Run(new QKeychain::DeletePasswordJob(service), account);
}

void QtCredentialStore::Finish(double seconds)
{
    WaitWhile([this] { return Busy(); }, seconds);
}

void QtCredentialStore::Run(QKeychain::Job* job, const std::string& account, std::function<void(bool)> onDone)
{
    ++outstanding;
    auto* deadline = new QTimer(this);
    const auto end = [this, deadline, onDone = std::move(onDone)](bool succeeded) {
        deadline->stop();
        deadline->deleteLater();
        --outstanding;
        if (onDone)
            onDone(succeeded);
    };
    connect(deadline, &QTimer::timeout, this, [end] { end(false); });
    if (!MayHaveStore()) {
        delete job;
        deadline->start(0);
        return;
    }

    deadline->start(Patience);
    connect(job, &QKeychain::Job::finished, deadline, [this, job, deadline, end] {
        // A bus without a store on it is reported as OtherError.
        available = job->error() != QKeychain::NoBackendAvailable && job->error() != QKeychain::OtherError;
        if (deadline->isActive())
            end(job->error() == QKeychain::NoError);
    });
    job->setKey(QString::fromStdString(account));
    job->setInsecureFallback(false);
    job->start();
}

} // namespace zendrik
