#include "server/HttpApi.h"

#include "server/Accounts.h"
#include "server/Limits.h"
#include "server/Refusal.h"

#include <charconv>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace zendrik {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;
using Handled = httplib::Server::HandlerResponse;

constexpr auto DataPath = "/v1/users/([^/]{1,64})/data";
/// Well above what any call needs. Megabytes of "[[[[" would otherwise parse into a hundred times their size.
constexpr int MostJsonElements = 1000;

void Reply(Response& response, const json& answer)
{
    response.set_header("Cache-Control", "no-store");
    response.set_content(answer.dump(), "application/json");
}

void Refuse(Response& response, const Refusal& refusal)
{
    response.status = static_cast<int>(refusal.status);
    Reply(response, {{"error", refusal.what()}});
}

json ReadBody(const Request& request)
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

std::string ReadToken(const Request& request)
{
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(Scheme) ? header.substr(Scheme.size()) : "";
}

Access ReadAccess(const Request& request)
{
    return {.accountId = request.matches[1], .token = ReadToken(request)};
}

std::optional<std::int64_t> ReadUploadNumber(const Request& request)
{
    const std::string text = request.get_header_value("Upload-Number");
    if (text.empty())
        return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || *end != '\0')
        throw Refusal(HttpStatus::BadRequest, "Upload-Number is not a number.");
    return number;
}

Upload ReadUpload(const Request& request)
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

/// Behind a proxy every request comes from the proxy, and the wrong passwords of one client would hold back all the
/// others.
std::string ClientAddress(const Request& request, const std::string& proxy)
{
    if (proxy.empty() || request.remote_addr != proxy || !request.has_header("X-Real-IP"))
        return request.remote_addr;
    return request.get_header_value("X-Real-IP");
}

json ToJson(const Access& access)
{
    return {{"id", access.accountId}, {"token", access.token}};
}

httplib::Server::Handler Answering(std::function<json(const Request&)> call)
{
    return [call = std::move(call)](const Request& request, Response& response) {
        try {
            Reply(response, call(request));
        } catch (const Refusal& refusal) {
            Refuse(response, refusal);
        } catch (const std::exception& error) {
            fmt::print(stderr, "zendrik-server: {} failed: {}\n", request.method, error.what());
            Refuse(response, {HttpStatus::InternalError, "The server has a problem. Try again later."});
        }
    };
}

/// httplib holds a body to the limit only by its declared length: one that is chunked, open-ended or compressed could
/// grow to any size.
Handled RefuseUnboundedBody(const Request& request, Response& response)
{
    const bool takesBody = request.method != "GET" && request.method != "HEAD";
    if (request.has_header("Transfer-Encoding") || (takesBody && !request.has_header("Content-Length")))
        Refuse(response, {HttpStatus::LengthRequired, "The request must state its length."});
    else if (request.has_header("Content-Encoding"))
        Refuse(response, {HttpStatus::UnsupportedEncoding, "The request must not be compressed."});
    else
        return Handled::Unhandled;
    return Handled::Handled;
}

/// Gives the errors that httplib finds by itself the form of ours.
void ExplainError(const Request&, Response& response)
{
    if (!response.body.empty())
        return;
    const auto status = static_cast<HttpStatus>(response.status);
    Refuse(response, {status, status == HttpStatus::NotFound   ? "There is no such call."
                              : status == HttpStatus::TooLarge ? "The request is too large."
                                                               : "The request could not be read."});
}

} // namespace

void ServeAccounts(httplib::Server& server, Accounts& accounts, const std::string& proxy)
{
    server.set_payload_max_length(limits::BodyBytes);
    // An idle connection would hold a thread, and a refused body must not be read as the next request.
    server.set_keep_alive_max_count(1);
    server.set_pre_routing_handler(RefuseUnboundedBody);
    server.set_error_handler(httplib::Server::Handler(ExplainError));

    server.Post("/v1/register", Answering([&](const Request& request) {
                    const json body = ReadBody(request);
                    return ToJson(accounts.Register(ReadCredentials(body), ReadText(body, "username")));
                }));
    server.Post("/v1/login", Answering([&](const Request& request) {
                    return ToJson(accounts.LogIn(ReadCredentials(ReadBody(request)), ClientAddress(request, proxy)));
                }));
    server.Post("/v1/logout", Answering([&](const Request& request) {
                    accounts.LogOut(ReadToken(request));
                    return json::object();
                }));
    server.Get(DataPath, Answering([&](const Request& request) {
                   return json{{"data", accounts.Read(ReadAccess(request))}};
               }));
    server.Patch(DataPath, Answering([&](const Request& request) {
                     accounts.Write(ReadAccess(request), ReadUpload(request));
                     return json::object();
                 }));
}

} // namespace zendrik
