#include "server/Database.h"
#include "server/HttpServer.h"
#include "server/Limits.h"
#include "server/LoginThrottle.h"
#include "support/ServerProcess.h"

#include <arpa/inet.h>
#include <atomic>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zendrik {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto Password = "correct horse";

struct Answer {
    int status = 0;
    json body;
};

json Details(const std::string& name, const json& changes = json::object())
{
    json details{{"title", "zendrik"}, {"email", name + "@example.org"}, {"password", Password}, {"username", name}};
    details.merge_patch(changes);
    return details;
}

std::string Loopback(int host)
{
    return fmt::format("127.0.0.{}", host);
}

/// From one of the loopback addresses, which are all this machine's.
int Connect(int port, const std::string& from = "127.0.0.1")
{
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    if (bind(connection, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
        ADD_FAILURE() << "cannot bind to " << from;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        ADD_FAILURE() << "cannot connect";
    return connection;
}

/// What the server sends within `patience`, until it closes the connection or, if given, sends `until`.
std::string Receive(int connection, Clock::duration patience, std::string_view until = {})
{
    std::string answer;
    const auto end = Clock::now() + patience;
    for (pollfd polled{.fd = connection, .events = POLLIN}; Clock::now() < end;) {
        if (poll(&polled, 1, 10) != 1)
            continue;
        char buffer[4096];
        const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0)
            break;
        answer.append(buffer, received);
        if (!until.empty() && answer.ends_with(until))
            break;
    }
    return answer;
}

/// Connections to the server on loopback that send the start of a request one byte at a time, until they are
/// destroyed or at most for `longest`.
class Tricklers {
public:
    Tricklers(int port, int count, Clock::duration step, Clock::duration longest = 30s)
    {
        for (int i = 0; i < count; ++i)
            sockets.push_back(Connect(port));
        sender = std::jthread([this, step, end = Clock::now() + longest](std::stop_token stop) {
            static constexpr std::string_view Start = "PATCH /v1/users/a/data HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                      "Content-Length: 100000\r\n\r\n";
            std::mutex mutex;
            std::condition_variable_any sleeper;
            for (std::size_t sent = 0; !stop.stop_requested() && Clock::now() < end; ++sent) {
                const char byte = sent < Start.size() ? Start[sent] : 'x';
                for (const int socket : sockets)
                    send(socket, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                std::unique_lock lock(mutex);
                sleeper.wait_for(lock, stop, step, [] { return false; });
            }
        });
    }

    ~Tricklers()
    {
        sender.request_stop();
        sender.join();
        for (const int socket : sockets)
            close(socket);
    }

    /// What the server has sent to the first of them within `patience`, once it has closed it.
    std::string Answer(Clock::duration patience) { return Receive(sockets.front(), patience); }

private:
    std::vector<int> sockets;
    std::jthread sender;
};

Answer SendTo(const std::string& url, const std::string& method, const std::string& path, const std::string& body,
              const httplib::Headers& headers = {}, const std::string& from = "127.0.0.1",
              std::chrono::seconds timeout = 1min)
{
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.headers = headers;
    request.set_header("Content-Type", "application/json");
    httplib::Client client(url);
    client.set_read_timeout(timeout);
    client.set_interface(from);
    const auto result = client.send(request);
    if (!result)
        return {};
    Answer answer{result->status, json::parse(result->body)};
    EXPECT_EQ(answer.body.contains("error"), answer.status != 200) << answer.body;
    return answer;
}

class Server : public testing::Test {
protected:
    Answer Send(const std::string& method, const std::string& path, const std::string& body,
                const httplib::Headers& headers = {}, const std::string& from = "127.0.0.1")
    {
        return SendTo(server.Url(), method, path, body, headers, from, timeout);
    }

    Answer Register(const json& details) { return Send("POST", "/v1/register", details.dump()); }
    Answer LogIn(const json& details, const std::string& from = "127.0.0.1")
    {
        return Send("POST", "/v1/login", details.dump(), {}, from);
    }

    Answer SendData(const std::string& method, const json& access, const std::string& body,
                    httplib::Headers headers = {})
    {
        headers.emplace("Authorization", "Bearer " + access.value("token", ""));
        return Send(method, "/v1/users/" + access.value("id", "") + "/data", body, headers);
    }

    int Patch(const json& access, const json& data, const httplib::Headers& headers = {})
    {
        return SendData("PATCH", access, json{{"data", data}}.dump(), headers).status;
    }

    json Data(const json& access) { return SendData("GET", access, "").body["data"]; }
    int DataStatus(const json& access) { return SendData("GET", access, "").status; }

    int LogOut(const json& access)
    {
        return Send("POST", "/v1/logout", "{}", {{"Authorization", "Bearer " + access.value("token", "")}}).status;
    }

    std::map<int, int> GuessWhileTheOwnerLogsIn(const std::vector<std::string>& names);

    std::chrono::seconds timeout = 1min;
    ServerProcess server;
    json ada = Register(Details("ada")).body;
};

TEST_F(Server, ASecondDeviceFindsWhatTheFirstStored)
{
    const std::string awkward = std::string("'); DROP TABLE data; -- ü") + '\0' + "end";
    EXPECT_EQ(Data(ada), json::object());
    EXPECT_EQ(Patch(ada, {{"save", "1"}, {"old", "x"}, {"empty", ""}, {awkward, awkward}}), 200);
    EXPECT_EQ(Patch(ada, {{"save", "2"}, {"old", nullptr}, {"never there", nullptr}}), 200);

    const json second = LogIn(Details("ada", {{"email", "ADA@example.org"}})).body;
    EXPECT_EQ(second["id"], ada["id"]);
    EXPECT_NE(second["token"], ada["token"]);
    EXPECT_EQ(Data(second), (json{{"save", "2"}, {"empty", ""}, {awkward, awkward}}));
    EXPECT_EQ(Data(ada), Data(second));
}

TEST_F(Server, RefusesBadRegistrationsWithTheReason)
{
    const struct {
        json change;
        int status;
        const char* mentions;
    } cases[] = {
        {{{"email", "bob"}}, 400, "e-mail"},
        {{{"email", "@example.org"}}, 400, "e-mail"},
        {{{"email", "bob@"}}, 400, "e-mail"},
        {{{"email", "b b@example.org"}}, 400, "e-mail"},
        {{{"email", 7}}, 400, "email"},
        {{{"username", ""}}, 400, "user name"},
        {{{"username", "  "}}, 400, "user name"},
        {{{"password", "äöüäö"}}, 400, "password"},
        {{{"title", nullptr}}, 400, "title"},
        {{{"email", "Ada@Example.org"}}, 409, "e-mail"},
        {{{"username", "ADA"}}, 409, "user name"},
    };
    for (const auto& [change, status, mentions] : cases) {
        const Answer answer = Register(Details("bob", change));
        EXPECT_EQ(answer.status, status) << change;
        EXPECT_NE(answer.body.value("error", "").find(mentions), std::string::npos) << answer.body;
    }
    EXPECT_EQ(Register(Details("ada", {{"title", "another game"}})).status, 200);
}

TEST_F(Server, OnlyTheOwnerGetsIn)
{
    EXPECT_EQ(LogIn(Details("ada", {{"password", "wrong horse"}})).status, 401);
    EXPECT_EQ(LogIn(Details("ada", {{"title", "another game"}})).status, 401);
    EXPECT_EQ(LogIn(Details("nobody")).status, 401);

    const json bob = Register(Details("bob")).body;
    ASSERT_EQ(Patch(ada, {{"save", "mine"}}), 200);
    for (const auto& [token, status] : std::map<std::string, int>{{bob["token"], 403}, {"made-up", 401}, {"", 401}}) {
        const json intruder{{"id", ada["id"]}, {"token", token}};
        EXPECT_EQ(SendData("GET", intruder, "").status, status);
        EXPECT_EQ(Patch(intruder, {{"save", nullptr}}), status);
    }
    EXPECT_EQ(Data(ada), (json{{"save", "mine"}}));
    EXPECT_EQ(Data(bob), json::object());
}

TEST_F(Server, APatchIsAppliedWholeOrNotAtAll)
{
    const std::string large(limits::AccountBytes * 2 / 5, 'x');
    ASSERT_EQ(Patch(ada, {{"a", "kept"}, {"b", large}}), 200);
    ASSERT_EQ(Patch(ada, {{"c", large}}), 200);
    const json before = Data(ada);

    json manyKeys;
    for (std::size_t i = 0; i < limits::AccountKeys; ++i)
        manyKeys[std::to_string(i)] = "";
    EXPECT_EQ(Patch(ada, manyKeys), 413);
    EXPECT_EQ(Patch(ada, {{"a", nullptr}, {"d", large}}), 413);
    EXPECT_EQ(Patch(ada, {{"a", "lost"}, {"d", 7}}), 400);
    EXPECT_EQ(Patch(ada, {{"a", "lost"}, {std::string(limits::KeyBytes + 1, 'k'), ""}}), 400);
    EXPECT_TRUE(Data(ada) == before);

    EXPECT_EQ(Patch(ada, {{"a", large}, {"b", nullptr}}), 200) << "only the outcome has to fit";
}

TEST_F(Server, ALogOutEndsThatTokenAlone)
{
    const json second = LogIn(Details("ada")).body;
    EXPECT_EQ(LogOut(ada), 200);
    EXPECT_EQ(DataStatus(ada), 401);
    EXPECT_EQ(Patch(ada, {{"save", "1"}}), 401);
    EXPECT_EQ(Patch(second, {{"save", "2"}}), 200);
    EXPECT_EQ(LogOut(ada), 200) << "it has ended either way";
    EXPECT_EQ(LogOut(json::object()), 200);
    EXPECT_EQ(Data(second), (json{{"save", "2"}}));
}

TEST_F(Server, TheLogInsOfAnEarlierDatabaseStay)
{
    server.Kill();
    Database(server.Folder() + "/accounts.db")
        .RunScript("DROP INDEX tokens_by_age; ALTER TABLE tokens DROP COLUMN created");
    server.Restart();
    EXPECT_EQ(Patch(ada, {{"save", "1"}}), 200);
    EXPECT_EQ(Data(LogIn(Details("ada")).body), (json{{"save", "1"}}));
}

TEST(ServerTokens, ExpireAfterTheirTime)
{
    constexpr double Days = 3.0 / (24 * 60 * 60);
    ServerProcess server({"--token-days", std::to_string(Days)});
    httplib::Client client(server.Url());
    const auto dataStatus = [&](const json& access) {
        const auto result = client.Get("/v1/users/" + access["id"].get<std::string>() + "/data",
                                       {{"Authorization", "Bearer " + access["token"].get<std::string>()}});
        return result ? std::pair(result->status, result->body) : std::pair(0, std::string());
    };
    const json ada = json::parse(client.Post("/v1/register", Details("ada").dump(), "application/json")->body);
    const auto registered = Clock::now();
    EXPECT_EQ(dataStatus(ada).first, 200);
    std::this_thread::sleep_until(registered + 3500ms);

    const auto [status, body] = dataStatus(ada);
    EXPECT_EQ(status, 401);
    EXPECT_NE(body.find("expired"), std::string::npos) << body;
    const json again = json::parse(client.Post("/v1/login", Details("ada").dump(), "application/json")->body);
    EXPECT_EQ(dataStatus(again).first, 200);
}

TEST_F(Server, RefusesMalformedAndUnboundedRequests)
{
    EXPECT_EQ(Send("GET", "/v1/nothing", "").status, 404);
    for (const char* body : {"{", "[]", "{}", R"({"data": "text"})", "{\"data\": {\"a\": \"\xff\"}}"})
        EXPECT_EQ(SendData("PATCH", ada, body).status, 400) << body;
    EXPECT_EQ(SendData("PATCH", ada, std::string(100'000, '[')).status, 413);
    EXPECT_EQ(Patch(ada, {{"a", std::string(limits::BodyBytes, 'x')}}), 413);
    EXPECT_EQ(SendData("PATCH", ada, "", {{"Transfer-Encoding", "chunked"}}).status, 411);
    EXPECT_EQ(SendData("PATCH", ada, "", {{"Content-Encoding", "gzip"}}).status, 415);
    EXPECT_EQ(Data(ada), json::object());
}

TEST_F(Server, AnUploadThatWasOvertakenIsTurnedAway)
{
    EXPECT_EQ(Patch(ada, {{"save", "newer"}}, {{"Upload-Number", "2"}}), 200);
    EXPECT_EQ(Patch(ada, {{"save", "older"}}, {{"Upload-Number", "1"}}), 409);
    EXPECT_EQ(Data(ada)["save"], "newer");
    EXPECT_EQ(Patch(LogIn(Details("ada")).body, {{"save", "next day"}}, {{"Upload-Number", "1"}}), 200);
}

TEST_F(Server, GuessingIsSlowedEvenInParallel)
{
    std::vector<std::future<Answer>> guesses(20);
    for (auto& guess : guesses)
        guess = std::async(std::launch::async, [this] { return LogIn(Details("ada", {{"password", "a guess"}})); });
    std::map<int, int> statuses;
    for (auto& guess : guesses)
        ++statuses[guess.get().status];

    EXPECT_GE(statuses[401], 5);
    EXPECT_GE(statuses[429], 10);
    EXPECT_EQ(Patch(ada, {{"save", "1"}}), 200) << "whoever is logged in plays on";
}

TEST_F(Server, AStrangerCannotLockTheOwnerOut)
{
    const json wrong = Details("ada", {{"password", "a guess"}});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(LogIn(wrong, "127.0.0.2").status, 401);
    EXPECT_EQ(LogIn(Details("ada"), "127.0.0.2").status, 429) << "the stranger waits, password or not";
    // One more wrong after the first wait of 2 s makes the next 4 s, which outlasts the owner's hash.
    std::this_thread::sleep_for(2100ms);
    EXPECT_EQ(LogIn(wrong, "127.0.0.2").status, 401);
    EXPECT_EQ(LogIn(Details("ada")).status, 200);
    EXPECT_EQ(LogIn(wrong, "127.0.0.2").status, 429) << "the owner's log-in forgives no other client";
}

TEST(ServerBehindAProxy, CountsTheGuessesOfEachClientApart)
{
    ServerProcess server({"--proxy", "127.0.0.1"});
    httplib::Client client(server.Url());
    const auto logIn = [&](const char* password, const char* from) {
        const json details{{"title", "zendrik"}, {"email", "ada@example.org"}, {"password", password}};
        const auto result = client.Post("/v1/login", {{"X-Real-IP", from}}, details.dump(), "application/json");
        return result ? result->status : 0;
    };
    ASSERT_EQ(client.Post("/v1/register", Details("ada").dump(), "application/json")->status, 200);
    for (int i = 0; i < 6; ++i)
        logIn("a guess", "198.51.100.1");
    EXPECT_EQ(logIn("a guess", "198.51.100.1"), 429);
    EXPECT_EQ(logIn(Password, "198.51.100.2"), 200);
}

TEST_F(Server, SlowSendersDoNotHoldUpOthers)
{
    const Tricklers slow(server.Port(), 100, 100ms);
    std::this_thread::sleep_for(300ms);
    timeout = 10s;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        EXPECT_EQ(Patch(ada, {{"save", std::to_string(i)}}), 200);
        EXPECT_LT(Clock::now() - start, 2s);
    }
    EXPECT_EQ(Data(ada), (json{{"save", "2"}}));
}

TEST(ServerDeadline, ARequestThatTakesTooLongIsTurnedAway)
{
    ServerProcess server({"--request-seconds", "1"});
    Tricklers slow(server.Port(), 1, 50ms, 20s);
    const auto start = Clock::now();
    EXPECT_TRUE(slow.Answer(10s).starts_with("HTTP/1.1 408 ")) << "closed while it trickles";
    EXPECT_GE(Clock::now() - start, 900ms);
}

TEST_F(Server, ABodyThatWaitsToBeAskedForIsAskedForOnce)
{
    constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
    const std::string body = json{{"data", {{"save", "1"}}}}.dump();
    const int connection = Connect(server.Port());
    const std::string headers = fmt::format("PATCH /v1/users/{}/data HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                            "Authorization: Bearer {}\r\nExpect: 100-continue\r\n"
                                            "Content-Length: {}\r\n\r\n",
                                            ada["id"].get<std::string>(), ada["token"].get<std::string>(), body.size());
    send(connection, headers.data(), headers.size(), MSG_NOSIGNAL);
    EXPECT_EQ(Receive(connection, 10s, Continue), Continue);
    send(connection, body.data(), body.size(), MSG_NOSIGNAL);
    EXPECT_TRUE(Receive(connection, 10s).starts_with("HTTP/1.1 200 OK"));
    close(connection);
    EXPECT_EQ(Data(ada), (json{{"save", "1"}}));
}

TEST_F(Server, AnAcknowledgedWriteSurvivesAKill)
{
    for (const char* save : {"1", "2", "3"}) {
        ASSERT_EQ(Patch(ada, {{"save", save}}), 200);
        server.Kill(SIGKILL);
        server.Restart();
        EXPECT_EQ(Data(ada)["save"], save);
    }
}

TEST_F(Server, StopsCleanlyWhenAsked)
{
    EXPECT_EQ(server.Kill(SIGTERM), 0);
    server.Restart();
    EXPECT_EQ(server.Kill(SIGINT), 0);
}

TEST_F(Server, NoFileHoldsAPasswordOrAToken)
{
    ASSERT_EQ(Patch(ada, {{"save", "1"}}), 200);
    std::ostringstream contents;
    for (const auto& file : std::filesystem::directory_iterator(server.Folder()))
        if (file.file_size() > 0)
            contents << std::ifstream(file.path(), std::ios::binary).rdbuf();

    const auto holds = [&](const std::string& text) { return contents.str().find(text) != std::string::npos; };
    EXPECT_TRUE(holds("ada@example.org"));
    EXPECT_FALSE(holds(Password));
    EXPECT_FALSE(holds(ada["token"]));
}

/// 600 wrong log-ins at once from 100 addresses, at the accounts of `names` in turn, while the owner of "ada" logs in
/// from its own address; returns how many got each status.
std::map<int, int> Server::GuessWhileTheOwnerLogsIn(const std::vector<std::string>& names)
{
    std::vector<std::future<std::vector<int>>> guessers;
    for (int i = 0; i < 100; ++i)
        guessers.push_back(std::async(std::launch::async, [&, i] {
            std::vector<int> statuses;
            for (int j = 0; j < 6; ++j) {
                const json wrong = Details(names[(i + j) % names.size()], {{"password", "a guess"}});
                statuses.push_back(LogIn(wrong, Loopback(10 + i)).status);
            }
            return statuses;
        }));
    std::this_thread::sleep_for(100ms);
    const auto start = Clock::now();
    EXPECT_EQ(LogIn(Details("ada")).status, 200) << "the owner logs in meanwhile";
    EXPECT_LT(Clock::now() - start, 3s) << "and is answered at once";

    std::map<int, int> statuses;
    for (auto& guesser : guessers)
        for (const int status : guesser.get())
            ++statuses[status];
    EXPECT_EQ(statuses[401] + statuses[429] + statuses[503], 600);
    return statuses;
}

TEST_F(Server, AFloodOfGuessesFromManyAddressesBarelyReachesThePassword)
{
    ASSERT_EQ(LogIn(Details("ada"), "127.0.0.3").status, 200) << "a second device of the owner's";
    EXPECT_LE(GuessWhileTheOwnerLogsIn({"ada"})[401], StrangersGuesses.tries) << "each 401 is a password checked";

    // What is left of the strangers' tries goes too.
    const json wrong = Details("ada", {{"password", "a guess"}});
    for (int i = 0; i < StrangersGuesses.tries && LogIn(wrong, Loopback(200 + i)).status == 401; ++i) {
    }
    EXPECT_EQ(LogIn(Details("ada"), "127.0.0.3").status, 200) << "it has logged in before";
    EXPECT_EQ(LogIn(Details("ada"), "127.0.0.250").status, 429) << "a new address waits, password or not";
    server.Restart();
    EXPECT_EQ(LogIn(Details("ada"), "127.0.0.3").status, 200) << "remembered through a restart";
}

TEST_F(Server, GuessesAtAGuessersOwnAccountsHoldUpNoOneElse)
{
    std::vector<std::string> own;
    for (int i = 0; i < 6; ++i) {
        own.push_back(fmt::format("own{}", i));
        ASSERT_EQ(Send("POST", "/v1/register", Details(own.back()).dump(), {}, Loopback(9 + i % 2)).status, 200);
    }
    GuessWhileTheOwnerLogsIn(own);
}

TEST_F(Server, ClientsLoggingInToTheirOwnAccountsHoldUpNoOneElse)
{
    // Eight clients, each logging in to its own account on sixteen connections at once, over and over.
    constexpr int Clients = 8;
    ASSERT_EQ(Patch(ada, {{"save", "1"}}), 200);
    for (int i = 0; i < Clients; ++i)
        ASSERT_EQ(Send("POST", "/v1/register", Details(fmt::format("own{}", i)).dump(), {}, Loopback(10 + i)).status,
                  200);
    std::atomic<bool> done = false;
    std::vector<std::future<int>> flood;
    for (int i = 0; i < Clients * 16; ++i)
        flood.push_back(std::async(std::launch::async, [&, i] {
            int granted = 0;
            for (int j = 0; j < 100 && !done; ++j)
                granted += LogIn(Details(fmt::format("own{}", i % Clients)), Loopback(10 + i % Clients)).status == 200;
            return granted;
        }));
    std::this_thread::sleep_for(1s);

    auto start = Clock::now();
    EXPECT_EQ(Data(ada), (json{{"save", "1"}}));
    EXPECT_LT(Clock::now() - start, 1s) << "a read hashes nothing, and waits for no hash";
    start = Clock::now();
    EXPECT_EQ(LogIn(Details("ada")).status, 200);
    EXPECT_LT(Clock::now() - start, 3s) << "the owner's log-in takes its turn beside the other clients'";
    done = true;
    int granted = 0;
    for (auto& logIns : flood)
        granted += logIns.get();
    EXPECT_GT(granted, Clients) << "the flood's own log-ins went through meanwhile";
}

TEST_F(Server, OneAddressMakesOnlyAFewAccounts)
{
    const auto registerFrom = [&](const std::string& name, const std::string& from) {
        return Send("POST", "/v1/register", Details(name).dump(), {}, from).status;
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(registerFrom("ada", "127.0.0.9"), 409) << "a taken address makes no account, and counts for none";
    std::map<int, int> statuses;
    for (int i = 0; i < 5; ++i)
        ++statuses[registerFrom(fmt::format("new{}", i), "127.0.0.9")];
    EXPECT_EQ(statuses, (std::map<int, int>{{200, 3}, {429, 2}}));
    EXPECT_EQ(registerFrom("other", "127.0.0.10"), 200) << "another address makes its own";
}

TEST_F(Server, ABurstOfRegistrationsWaitsItsTurnAndKeepsNoOneWaitingToLogIn)
{
    std::vector<std::future<int>> registrations;
    for (int i = 0; i < 64; ++i)
        registrations.push_back(std::async(std::launch::async, [&, i] {
            return Send("POST", "/v1/register", Details(fmt::format("new{}", i)).dump(), {}, Loopback(10 + i)).status;
        }));
    std::this_thread::sleep_for(200ms);
    auto start = Clock::now();
    EXPECT_EQ(LogIn(Details("ada")).status, 200);
    EXPECT_LT(Clock::now() - start, 3s) << "the owner's log-in meanwhile";
    start = Clock::now();
    EXPECT_EQ(LogIn(Details("ada"), "127.0.0.200").status, 200);
    EXPECT_LT(Clock::now() - start, 3s) << "and a first log-in from a new address";

    std::map<int, int> statuses;
    for (auto& registration : registrations)
        ++statuses[registration.get()];
    EXPECT_EQ(statuses, (std::map<int, int>{{200, 64}})) << "every new player waits for a turn";
}

TEST_F(Server, BodiesHeldBackAreRefusedBeyondTheirBudget)
{
    const HttpServer::Limits bound;
    // Each is sent whole but for its last byte: what is only announced takes no room.
    std::string start = fmt::format("PATCH /v1/users/{}/data HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                    "Authorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{{\"data\": ",
                                    ada["id"].get<std::string>(), ada["token"].get<std::string>(), limits::BodyBytes);
    start.resize(start.size() + limits::BodyBytes - std::string_view(R"({"data": )").size() - 1, 'x');
    const auto holdBack = [&](int count, auto from) {
        std::vector<int> held;
        for (int i = 0; i < count; ++i) {
            held.push_back(Connect(server.Port(), from(i)));
            for (std::string_view rest = start; !rest.empty();) {
                const ssize_t sent = send(held.back(), rest.data(), rest.size(), MSG_NOSIGNAL);
                if (sent <= 0)
                    break;
                rest.remove_prefix(sent);
            }
        }
        std::this_thread::sleep_for(500ms);
        int refused = 0;
        for (const int connection : held) {
            char answer[64] = {};
            if (recv(connection, answer, sizeof answer - 1, MSG_DONTWAIT) > 0
                && std::string_view(answer).starts_with("HTTP/1.1 503 "))
                ++refused;
        }
        return std::pair(held, refused);
    };
    const int fromOne = static_cast<int>(bound.waitingBytesPerClient / limits::BodyBytes);
    const int inAll = static_cast<int>(bound.waitingBytes / limits::BodyBytes);
    const auto [oneClient, refusedOne] = holdBack(fromOne + 4, [](int) { return Loopback(30); });
    EXPECT_EQ(refusedOne, 4) << "from one client";
    const auto [manyClients, refusedMany] = holdBack(inAll, [](int i) { return Loopback(40 + i % 10); });
    EXPECT_EQ(refusedMany, fromOne) << "in all";

    EXPECT_EQ(Patch(ada, {{"save", "small"}}), 200);
    const std::string large(bound.smallBodyBytes, 'x');
    EXPECT_EQ(Patch(ada, {{"save", large}}), 503);

    for (const auto* held : {&oneClient, &manyClients})
        for (const int connection : *held)
            close(connection);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(Patch(ada, {{"save", large}}), 200) << "the budget comes back";
}

/// Lets this process hold `count` connections, if it may.
bool CanOpen(rlim_t count)
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur > count + 100;
}

/// The soft and the hard limit of open files of a process.
std::pair<std::string, std::string> OpenFileLimits(pid_t process)
{
    std::ifstream limits(fmt::format("/proc/{}/limits", process));
    for (std::string line; std::getline(limits, line);) {
        if (!line.starts_with("Max open files"))
            continue;
        std::istringstream words(line.substr(std::string_view("Max open files").size()));
        std::pair<std::string, std::string> both;
        words >> both.first >> both.second;
        return both;
    }
    return {};
}

TEST(ServerUnderLoad, ThousandsOfIdleConnectionsLeaveRoomForOthers)
{
    constexpr int Idle = 2000;
    if (!CanOpen(Idle))
        GTEST_SKIP() << "this process may not open enough files";
    ServerProcess server({}, 1024);
    const auto [soft, hard] = OpenFileLimits(server.Pid());
    EXPECT_EQ(soft, hard) << "it raises its own limit";

    std::vector<int> idle;
    for (int i = 0; i < Idle; ++i)
        idle.push_back(Connect(server.Port(), Loopback(10 + i % 20)));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(SendTo(server.Url(), "POST", "/v1/register", Details("ada").dump(), {}, "127.0.0.2", 30s).status, 200);
    for (const int connection : idle)
        close(connection);
}

TEST(ServerUnderLoad, RequestsSentNearTheConnectionLimitAreAnsweredEvenBeforeTheyAreRead)
{
    constexpr int Holding = 1850;
    if (!CanOpen(Holding + 100))
        GTEST_SKIP() << "this process may not open enough files";
    ServerProcess server;
    // Connections whose requests are on their way, as many as near the limit.
    const std::string start = "PATCH /v1/users/x/data HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{";
    std::vector<int> holding;
    for (int i = 0; i < Holding; ++i) {
        holding.push_back(Connect(server.Port(), Loopback(10 + i % 16)));
        send(holding.back(), start.data(), start.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(500ms);

    // Requests that are whole in their sockets before the server looks at any of them.
    server.Freeze();
    const std::string ask = "GET /v1/nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<int> asking;
    for (int i = 0; i < 30; ++i) {
        asking.push_back(Connect(server.Port(), Loopback(100 + i)));
        send(asking.back(), ask.data(), ask.size(), MSG_NOSIGNAL);
    }
    server.Thaw();
    std::map<std::string, int> answers;
    for (const int connection : asking)
        ++answers[Receive(connection, 5s).substr(0, 12)];
    EXPECT_EQ(answers, (std::map<std::string, int>{{"HTTP/1.1 404", 30}}))
        << "none is closed without a word, nor turned away for those that have sent less";
    for (const auto* connections : {&holding, &asking})
        for (const int connection : *connections)
            close(connection);
}

TEST(ServerStopping, EndsOnceTheRequestsStillArrivingAreTurnedAway)
{
    ServerProcess server({"--request-seconds", "1"});
    const int connection = Connect(server.Port());
    send(connection, "GET / HTTP/1.1\r\nHo", 18, MSG_NOSIGNAL);
    std::this_thread::sleep_for(100ms);
    kill(server.Pid(), SIGTERM);
    EXPECT_TRUE(Receive(connection, 5s).starts_with("HTTP/1.1 408 "));
    int status = 0;
    pid_t ended = 0;
    for (const auto end = Clock::now() + 5s; ended == 0 && Clock::now() < end; std::this_thread::sleep_for(20ms))
        ended = waitpid(server.Pid(), &status, WNOHANG);
    EXPECT_EQ(ended, server.Pid()) << "it ends after the last request has its answer";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(connection);
}

} // namespace
} // namespace zendrik
