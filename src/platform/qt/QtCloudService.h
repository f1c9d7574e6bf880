#pragma once

#include "platform/CloudService.h"
#include "platform/qt/HttpTransport.h"

#include <QStringList>
#include <deque>

class QJsonObject;

namespace zendrik {

/// The client of zendrik-server. One request is under way at a time; the others wait their turn.
class QtCloudService final : public CloudService {
public:
    static constexpr HttpLimits DefaultLimits{.seconds = 30, .bytes = 32 * 1024 * 1024};

    QtCloudService(const std::string& url, const std::string& title, HttpLimits limits = DefaultLimits);

    void LogIn(const std::string& email, const std::string& password, OnAccount, OnError) override;
    void Register(const std::string& email, const std::string& password, const std::string& username, OnAccount,
                  OnError) override;
    void GetUserData(const std::string& accountId, OnValues, OnError) override;
    void UpdateUserData(const CloudChanges&, OnUpdated, OnError) override;
    void LogOut() override;
    bool Busy() const override { return !calls.empty(); }
    void Finish(double seconds) override;

private:
    struct Listener {
        /// Returns false if the answer lacks what was asked for.
        std::function<bool(const QJsonObject&)> onAnswer;
        OnError onError;
    };

    struct Call {
        HttpRequest request;
        std::string refusal; ///< Why it must not be sent, if so.
        QStringList uploadedKeys;
        std::vector<Listener> listeners;
    };

    struct Login {
        std::string accountId;
        QByteArray token;
    };

    Call NewCall(const char* method, const QString& path) const;
    Call NewDataCall(const char* method, const std::string& accountId) const;
    void Authenticate(const QString& path, QJsonObject details, OnAccount, OnError);
    void Enqueue(Call call, Listener listener);
    bool Supersedes(const Call& call) const;
    void SendNext();
    void Answer(const HttpReply& reply);

    QUrl server;
    QString title;
    HttpLimits limits;
    std::optional<Login> login;
    qint64 uploadCount = 0;
    std::deque<Call> calls; ///< The first is under way.
    HttpTransport transport;
};

} // namespace zendrik
