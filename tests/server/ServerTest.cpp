#include "server/Limits.h"
#include "support/ServerProcess.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace zendrik {
namespace {

using nlohmann::json;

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

class Server : public testing::Test {
protected:
    Answer Send(const std::string& method, const std::string& path, const std::string& body,
                const httplib::Headers& headers = {})
    {
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.body = body;
        request.headers = headers;
        request.set_header("Content-Type", "application/json");
        httplib::Client client(server.Url());
        client.set_read_timeout(std::chrono::minutes(1));
        const auto result = client.send(request);
        if (!result)
            return {};
        Answer answer{result->status, json::parse(result->body)};
        EXPECT_EQ(answer.body.contains("error"), answer.status != 200) << answer.body;
        return answer;
    }

    Answer Register(const json& details) { return Send("POST", "/v1/register", details.dump()); }
    Answer LogIn(const json& details) { return Send("POST", "/v1/login", details.dump()); }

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

} // namespace
} // namespace zendrik
