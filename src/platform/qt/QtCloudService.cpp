/*
 * Turns account and data requests into JSON calls to one server and works them off from a queue.
 * Each request becomes a `Call` that goes through `Enqueue` and `SendNext` to the transport, and
 * `Answer` then starts the next call before it tells the listeners of this one. A call that must
 * not be sent carries a `refusal` but still waits its turn, so its error arrives in order and by
 * the same path as any other. An accepted login or registration sets `login`, whose token later
 * data calls copy into their headers.
 */
#include "platform/qt/QtCloudService.h"

#include "platform/qt/EventWait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <fmt/format.h>

namespace zendrik {
namespace {

constexpr int LongestErrorText = 200;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QByteArray Serialize(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

/// Ids go into a path and tokens into a header, so they may hold nothing with a meaning there.
bool IsPlainWord(const QString& text)
{
    // Anchored so that the whole text must match: "a/b" fails although it contains plain words,
    // and so does an empty text, which is what a missing field yields.
    static const QRegularExpression word(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]{1,128}"));
    return word.match(text).hasMatch();
}

// All or nothing: one value that is not a string rejects the whole table. An empty object is a
// valid, empty table, while a missing one is not.
std::optional<CloudValues> ReadValues(const QJsonValue& data)
{
    if (!data.isObject())
        return std::nullopt;
    const QJsonObject table = data.toObject();
    CloudValues values;
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        if (!entry->isString())
            return std::nullopt;
        values[entry.key().toStdString()] = entry->toString().toStdString();
    }
    return values;
}

// The transport's own failure comes first, then the server's message, cut to a bounded length. The
// last text also serves a successful status whose content a listener turned down.
std::string ErrorText(const HttpReply& reply, const QJsonObject& answer)
{
    if (!reply.failure.empty())
        return reply.failure;
    if (answer["error"].isString())
        return answer["error"].toString().left(LongestErrorText).toStdString();
    return "The server's answer could not be read.";
}

// The report leaves out the request's headers and body, which hold the token and the password.
CloudError Describe(const HttpRequest& request, const HttpReply& reply, const QJsonObject& answer)
{
    const std::string text = ErrorText(reply, answer);
    const std::string outcome = reply.status ? fmt::format("status {}", reply.status) : "no answer";
    return {.text = text,
            .report = fmt::format("{} {}: {}: {}", request.method.constData(),
                                  request.url.toDisplayString().toStdString(), outcome, text)};
}

} // namespace

QtCloudService::QtCloudService(const std::string& url, const std::string& title, HttpLimits limits)
    : server(QUrl(Text(url)).adjusted(QUrl::StripTrailingSlash)), title(Text(title)), limits(limits)
{
    // Stripping the slash spares a path that is nothing but "/", and adding "/v1/login" to that
    // would give "//v1/login".
    if (server.path() == "/")
        server.setPath({});
}

void QtCloudService::LogIn(const std::string& email, const std::string& password, OnAccount onAccount, OnError onError)
{
    Authenticate("/v1/login", {{"email", Text(email)}, {"password", Text(password)}}, std::move(onAccount),
                 std::move(onError));
}

void QtCloudService::Register(const std::string& email, const std::string& password, const std::string& username,
                              OnAccount onAccount, OnError onError)
{
    Authenticate("/v1/register", {{"email", Text(email)}, {"password", Text(password)}, {"username", Text(username)}},
                 std::move(onAccount), std::move(onError));
}

void QtCloudService::GetUserData(const std::string& accountId, OnValues onValues, OnError onError)
{
    // Returning false makes `Answer` call `onError`, so malformed data is reported there and not
    // as values.
    auto onAnswer = [onValues = std::move(onValues)](const QJsonObject& answer) {
        const auto values = ReadValues(answer["data"]);
        if (values && onValues)
            onValues(*values);
        return values.has_value();
    };
    Enqueue(NewDataCall("GET", accountId), {std::move(onAnswer), std::move(onError)});
}

void QtCloudService::UpdateUserData(const CloudChanges& changes, OnUpdated onUpdated, OnError onError)
{
    QJsonObject data;
    // A key without a value is sent as null rather than left out, so it also counts among the
    // uploaded keys.
    for (const auto& [key, value] : changes)
        data[Text(key)] = value ? QJsonValue(Text(*value)) : QJsonValue();

    Call call = NewDataCall("PATCH", login ? login->accountId : "");
    call.request.body = Serialize({{"data", data}});
    // An upload that we gave up on may still arrive after the next one; its number lets the server turn it away.
    call.request.headers.emplace_back("Upload-Number", QByteArray::number(++uploadCount));
    // `QJsonObject` keeps its keys sorted, so uploads of the same keys compare equal in
    // `Supersedes`.
    call.uploadedKeys = data.keys();

    auto onAnswer = [onUpdated = std::move(onUpdated)](const QJsonObject&) {
        if (onUpdated)
            onUpdated();
        return true;
    };
    Enqueue(std::move(call), {std::move(onAnswer), std::move(onError)});
}

void QtCloudService::LogOut()
{
    // Dropping the listeners also keeps a login still under way from setting `login` when its
    // answer comes. Waiting uploads keep their place and the token already in their headers.
    for (Call& call : calls) {
        call.listeners.clear();
        if (call.uploadedKeys.isEmpty())
            call.refusal = "Logged out.";
    }
    if (!login)
        return;
    // After the uploads, which carry the token too. Whether the server hears of it or not, here it is gone at once.
    Call call = NewCall("POST", "/v1/logout");
    // Copied into the call before `login` is reset.
    call.request.headers.emplace_back("Authorization", "Bearer " + login->token);
    call.request.body = "{}";
    login.reset();
    Enqueue(std::move(call), {[](const QJsonObject&) { return true; }, {}});
}

void QtCloudService::Finish(double seconds)
{
    WaitWhile([this] { return Busy(); }, seconds);
}

QtCloudService::Call QtCloudService::NewCall(const char* method, const QString& path) const
{
    Call call{
        .request = {
            .method = method, .url = server, .headers = {{"Content-Type", "application/json"}}, .limits = limits}};
    call.request.url.setPath(server.path() + path);
    // Passwords and tokens would otherwise cross the network unencrypted.
    if (server.scheme() != "https" && !IsThisMachine(server))
        call.refusal = "The server's address must begin with https://.";
    return call;
}

QtCloudService::Call QtCloudService::NewDataCall(const char* method, const std::string& accountId) const
{
    Call call = NewCall(method, "/v1/users/" + Text(accountId) + "/data");
    // Checked when the call is made, not when it is sent. Only an id that matches the login can go
    // out, and that one has passed `IsPlainWord`, so no stray character reaches the path of a sent
    // request.
    if (login && login->accountId == accountId)
        call.request.headers.emplace_back("Authorization", "Bearer " + login->token);
    else
        call.refusal = "You are not logged in to this account.";
    return call;
}

void QtCloudService::Authenticate(const QString& path, QJsonObject details, OnAccount onAccount, OnError onError)
{
    details["title"] = title;
    Call call = NewCall("POST", path);
    call.request.body = Serialize(details);
    if (details["password"].toString().isEmpty())
        call.refusal = "Enter your password.";

    auto onAnswer = [this, onAccount = std::move(onAccount)](const QJsonObject& answer) {
        const QString id = answer["id"].toString();
        const QString token = answer["token"].toString();
        if (!IsPlainWord(id) || !IsPlainWord(token))
            return false;
        // Set before the callback, which can then request the account's data straight away.
        login = Login{.accountId = id.toStdString(), .token = token.toLatin1()};
        if (onAccount)
            onAccount(id.toStdString());
        return true;
    };
    Enqueue(std::move(call), {std::move(onAnswer), std::move(onError)});
}

void QtCloudService::Enqueue(Call call, Listener listener)
{
    // The newer call takes over the listeners of the one that it replaces, so its answer is
    // reported to both.
    if (Supersedes(call)) {
        call.listeners = std::move(calls.back().listeners);
        calls.pop_back();
    }
    call.listeners.push_back(std::move(listener));
    calls.push_back(std::move(call));
    SendNext();
}

/// Whether `call` overwrites all that the last waiting call would upload. Saves then cannot pile up on a slow line.
bool QtCloudService::Supersedes(const Call& call) const
{
    // The first call is under way and must stay, hence more than one. With one upload under way
    // and another of key A waiting, a new upload of A replaces the waiting one, but an upload of A
    // and B queues behind it.
    return calls.size() > 1 && !call.uploadedKeys.isEmpty() && call.uploadedKeys == calls.back().uploadedKeys
           && call.request.url == calls.back().request.url;
}

void QtCloudService::SendNext()
{
    // Called after every addition and every answer; the test for a busy transport keeps a second
    // request from starting.
    if (calls.empty() || transport.Busy())
        return;
    const auto onReply = [this](const HttpReply& reply) { Answer(reply); };
    if (const Call& call = calls.front(); call.refusal.empty())
        transport.Send(call.request, onReply);
    else
        transport.Fail(call.refusal, onReply);
}

void QtCloudService::Answer(const HttpReply& reply)
{
    // Taken out of the queue before any listener runs, since a listener may add calls or log out
    // and so change `calls`.
    const Call call = std::move(calls.front());
    calls.pop_front();
    SendNext();

    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    const QJsonObject answer = document.object();
    for (const Listener& listener : call.listeners) {
        // The order matters: `onAnswer` sees only a JSON object from a successful reply, and its
        // own false leads to `onError` as well.
        const bool answered = reply.Succeeded() && document.isObject() && listener.onAnswer(answer);
        if (!answered && listener.onError)
            listener.onError(Describe(call.request, reply, answer));
    }
}

} // namespace zendrik
