/*
 * Sends HTTP requests through Qt's network manager and hands the outcome to a callback as an
 * `HttpReply`. For each request `Send` ties a deadline, a body reader and a finish handler to the
 * Qt reply, and the three share one result. Whoever stops an exchange early records the reason
 * first, and `Conclude` then leaves it as it is. `outstanding` counts the exchanges whose callback
 * has yet to run, including those that `Fail` only pretends to make.
 */
#include "platform/qt/HttpTransport.h"

#include "platform/qt/EventWait.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

namespace zendrik {
namespace {

constexpr qint64 ReadBufferBytes = 256 * 1024;

// A redirect comes back as its own status, such as 302, which `Succeeded` does not accept.
QNetworkRequest ToQt(const HttpRequest& request)
{
    QNetworkRequest result(request.url);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Keeps Qt from inflating a small reply into a huge one.
    result.setRawHeader("Accept-Encoding", "identity");
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value);
    return result;
}

/// Qt numbers the errors of the connection first; the rest but one only restate an HTTP status.
bool BrokeOff(QNetworkReply::NetworkError error)
{
    // A 404 arrives as an error above this range and so counts as a reply with a status. A
    // connection lost halfway through the body may already have status 200, and only this test
    // turns it into a failure.
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
           || error == QNetworkReply::ProtocolFailure;
}

void Abort(QNetworkReply& reply, HttpReply& result, const char* failure)
{
    // The reason must be set before `abort`, which emits `finished` at once and so runs `Conclude`
    // inside this call.
    result.failure = failure;
    reply.abort();
}

void Conclude(const QNetworkReply& reply, HttpReply& result)
{
    if (!result.failure.empty())
        return;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || BrokeOff(reply.error()))
        result.failure = reply.errorString().toStdString();
    else
        result.status = status;
}

} // namespace

bool IsThisMachine(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

void HttpTransport::Send(const HttpRequest& request, OnReply onReply)
{
    if (request.url.scheme() != "http" && request.url.scheme() != "https")
        return Fail("The server's address is not a web address.", std::move(onReply));

    // A proxy would carry off the machine what is sent in the clear because it stays here.
    Network().setProxy(IsThisMachine(request.url) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);
    QNetworkReply* reply = request.method == "GET"
                               ? Network().get(ToQt(request))
                               : Network().sendCustomRequest(ToQt(request), request.method, request.body);
    // Qt holds back further data once this much waits unread, so the size check below runs before
    // a huge body can gather in memory.
    reply->setReadBufferSize(ReadBufferBytes);
    ++outstanding;

    const auto result = std::make_shared<HttpReply>();
    // The limit is on the whole exchange, not on a pause within it. With `reply` as its context,
    // the timer lapses when the reply is deleted.
    QTimer::singleShot(Milliseconds(request.limits.seconds), reply, [reply, result] {
        if (reply->isRunning())
            Abort(*reply, *result, "The server did not answer in time.");
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, result, limit = request.limits.bytes] {
        result->body += reply->readAll();
        if (std::cmp_greater(result->body.size(), limit))
            Abort(*reply, *result, "The server's answer is too large.");
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, result, onReply = std::move(onReply)] {
        reply->disconnect(this);
        reply->deleteLater();
        // Lowered before the callback, which may then see `Busy` as false and send the next
        // request.
        --outstanding;
        Conclude(*reply, *result);
        onReply(*result);
    });
}

void HttpTransport::Fail(std::string failure, OnReply onReply)
{
    // Counted and answered from the event loop like a real exchange, so the callback does not run
    // before `Fail` has returned.
    ++outstanding;
    QTimer::singleShot(0, this, [this, failure = std::move(failure), onReply = std::move(onReply)] {
        --outstanding;
        onReply({.failure = failure});
    });
}

QNetworkAccessManager& HttpTransport::Network()
{
    if (!network)
        network = new QNetworkAccessManager(this);
    return *network;
}

} // namespace zendrik
