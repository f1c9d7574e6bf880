#include "server/HttpApi.h"

#include "server/Accounts.h"
#include "server/Limits.h"
#include "server/Refusal.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>

namespace zendrik {
namespace {

using nlohmann::json;

const std::regex DataPath("/v1/users/([^/]{1,64})/data");
/// Well above what any call needs. Megabytes of "[[[[" would otherwise parse into a hundred times their size.
constexpr int MostJsonElements = 1000;

HttpAnswer Refuse(const Refusal& refusal)
{
    return {static_cast<int>(refusal.status), json{{"error", refusal.what()}}.dump()};
}

json ReadBody(const HttpRequest& request)
{
    int elements = 0;
    const auto count = [&](int, json::parse_event_t, json&) {
        if (++elements > MostJsonElements)
            throw Refusal(HttpStatus::TooLarge, "The request has too many parts.");
        return true;
    };
    json body = json::parse(request.body, count, /*allow_exceptions=*/false);
    if (!body.is_object())
        throw Refusal(HttpStatus::BadRequest, "The request is not a JSON object.");
    return body;
}

std::string ReadText(const json& body, const char* name)
{
    const auto member = body.find(name);
    if (member == body.end() || !member->is_string())
        throw Refusal(HttpStatus::BadRequest, fmt::format("The request lacks the text \"{}\".", name));
    return *member;
}

Credentials ReadCredentials(const json& body)
{
    return {.title = ReadText(body, "title"), .email = ReadText(body, "email"), .password = ReadText(body, "password")};
}

std::string ReadToken(const HttpRequest& request)
{
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = request.Header("Authorization");
    return header.starts_with(Scheme) ? header.substr(Scheme.size()) : "";
}

Access ReadAccess(const HttpRequest& request, const std::string& accountId)
{
    return {.accountId = accountId, .token = ReadToken(request)};
}

std::optional<std::int64_t> ReadUploadNumber(const HttpRequest& request)
{
    const std::string text = request.Header("Upload-Number");
    if (text.empty())
        return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || *end != '\0')
        throw Refusal(HttpStatus::BadRequest, "Upload-Number is not a number.");
    return number;
}

Upload ReadUpload(const HttpRequest& request)
{
    json body = ReadBody(request);
    if (!body["data"].is_object())
        throw Refusal(HttpStatus::BadRequest, "The request lacks the table \"data\".");
    Upload upload{.number = ReadUploadNumber(request)};
    for (const auto& [key, value] : body["data"].items()) {
        if (!value.is_string() && !value.is_null())
            throw Refusal(HttpStatus::BadRequest, "A value must be a text or null.");
        upload.changes[key] = value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
    }
    return upload;
}

json ToJson(const Access& access)
{
    return {{"id", access.accountId}, {"token", access.token}};
}

/// The text of `{"data": values}`, made as the values are taken from them, so that a large account is not held twice
/// over while its answer is made.
std::string DataText(AccountValues values)
{
    std::size_t plain = 16;
    for (const auto& [key, value] : values)
        plain += key.size() + value.size() + 6;
    std::string text;
    text.reserve(plain); // It grows only for what is escaped.
    text = R"({"data":{)";
    while (!values.empty()) {
        auto entry = values.extract(values.begin());
        text += json(entry.key()).dump();
        text += ':';
        text += json(std::move(entry.mapped())).dump();
        if (!values.empty())
            text += ',';
    }
    text += "}}";
    if (text.capacity() > text.size() + text.size() / 4)
        text.shrink_to_fit();
    return text;
}

/// The answer that `make` gives, or the refusal that it throws.
HttpAnswer Respond(const HttpRequest& request, const std::function<std::string()>& make)
{
    try {
        return {200, make()};
    } catch (const Refusal& refusal) {
        return Refuse(refusal);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zendrik-server: {} failed: {}\n", request.method, error.what());
        return Refuse({HttpStatus::InternalError, "The server has a problem. Try again later."});
    }
}

/// Answers a call that has its password hashed once its turn comes, on the thread that hashes it; one whose time is
/// up meanwhile, or that still waits when the server stops, is not hashed at all.
Accounts::Granted AnswerWhenGranted(const HttpCall& call)
{
    return [call](const std::function<Access()>& outcome) {
        if (!call.Wanted())
            return call.Answer(Refuse({HttpStatus::Busy, "The server is busy. Try again in a minute."}));
        call.Answer(Respond(call.Request(), [&] { return ToJson(outcome()).dump(); }));
    };
}

/// Answers the call, or hands it on to be answered once its password is hashed. Returns what it answers at once.
std::optional<std::string> Answer(Accounts& accounts, const HttpCall& call)
{
    const HttpRequest& request = call.Request();
    const std::string& method = request.method;
    const bool reads = method == "GET" || method == "HEAD";
    if (method == "POST" && request.path == "/v1/register") {
        const json body = ReadBody(request);
        accounts.Register(ReadCredentials(body), ReadText(body, "username"), request.client, AnswerWhenGranted(call));
        return std::nullopt;
    }
    if (method == "POST" && request.path == "/v1/login") {
        accounts.LogIn(ReadCredentials(ReadBody(request)), request.client, AnswerWhenGranted(call));
        return std::nullopt;
    }
    if (method == "POST" && request.path == "/v1/logout") {
        accounts.LogOut(ReadToken(request));
        return "{}";
    }
    if (std::smatch match; (reads || method == "PATCH") && std::regex_match(request.path, match, DataPath)) {
        const Access access = ReadAccess(request, match[1]);
        if (reads) {
            // The values, and the text made of them, before the values are let go.
            const auto hold = [&call](std::size_t bytes) {
                if (!call.Hold(2 * bytes))
                    throw Refusal(HttpStatus::Busy, "The server is busy. Try again in a minute.");
            };
            return DataText(accounts.Read(access, hold));
        }
        accounts.Write(access, ReadUpload(request));
        return "{}";
    }
    throw Refusal(HttpStatus::NotFound, "There is no such call.");
}

} // namespace

HttpServer::Handler AccountsApi(Accounts& accounts)
{
    return [&accounts](const HttpCall& call) {
        bool handedOn = false;
        HttpAnswer answer = Respond(call.Request(), [&] {
            std::optional<std::string> text = Answer(accounts, call);
            handedOn = !text;
            return std::move(text).value_or("");
        });
        if (!handedOn)
            call.Answer(std::move(answer));
    };
}

} // namespace zendrik
