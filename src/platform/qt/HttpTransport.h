#pragma once

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <utility>
#include <vector>

class QNetworkAccessManager;

namespace zendrik {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    HttpLimits limits;
};

struct HttpReply {
    int status = 0; ///< 0 unless a whole reply came; `failure` then says why.
    QByteArray body;
    std::string failure;

    bool Succeeded() const { return status / 100 == 2; }
};

bool IsThisMachine(const QUrl& url);

/// HTTP exchanges that are bounded in time and size, verify certificates and follow no redirect.
/// Destroying it drops what is under way, without an answer.
class HttpTransport : private QObject {
public:
    using OnReply = std::function<void(const HttpReply&)>;

    void Send(const HttpRequest& request, OnReply onReply);
    /// Answers as a failed exchange would, with nothing sent.
    void Fail(std::string failure, OnReply onReply);
    bool Busy() const { return outstanding > 0; }

private:
    QNetworkAccessManager& Network();

    QNetworkAccessManager* network = nullptr; ///< Made on first use: it loads the TLS library and starts a thread.
    int outstanding = 0;
};

} // namespace zendrik
