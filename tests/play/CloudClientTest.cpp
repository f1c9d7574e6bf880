/*
 * Runs the Qt cloud service and HTTP client over real sockets, against a server process and
 * against ScriptedServer, whose fixed replies include a redirect, broken bodies and an endless
 * one. A call starts work and returns; answers reach the callbacks while Finish runs the event
 * loop, so the tests queue calls, finish and then look at what the callbacks recorded.
 * ScriptedServer answers from that same loop. The fixture registers an account first, and its
 * tests check what was stored through a second client or the database.
 */
#include "platform/qt/QtCloudService.h"
#include "platform/qt/QtHttpClient.h"
#include "server/Database.h"
#include "support/ServerProcess.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gmock/gmock.h>

namespace zendrik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr auto Email = "ada@example.org";
constexpr auto Password = "correct horse";
constexpr double Patience = 60;

/// Sends fixed bytes to whoever asks, then hangs up or, if it has a `trickle`, repeats that for ever.
class ScriptedServer {
public:
    explicit ScriptedServer(const QByteArray& reply, const QByteArray& trickle = {})
    {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [=, this] {
            ++connections;
            QTcpSocket* socket = listener.nextPendingConnection();
            // The first bytes bring the reply, and the request is not read. The connection is for
            // a single shot, since a request may arrive in pieces and must be answered once.
            QObject::connect(
                socket, &QTcpSocket::readyRead, socket, [=] { Answer(socket, reply, trickle); },
                Qt::SingleShotConnection);
        });
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(listener.serverPort()); }

    int connections = 0;

private:
    static void Answer(QTcpSocket* socket, const QByteArray& reply, const QByteArray& trickle)
    {
        socket->write(reply);
        if (trickle.isEmpty())
            return socket->disconnectFromHost();
        // Owned by the socket, so the trickle ends with the connection.
        auto* timer = new QTimer(socket);
        timer->callOnTimeout([=] { socket->write(trickle); });
        timer->start(10);
    }

    QTcpServer listener;
};

// Without a Content-Length the body lasts until the server hangs up.
const QByteArray Ok = "HTTP/1.1 200 OK\r\n\r\n";

CloudError FailedLogIn(const std::string& url, const std::string& password = Password)
{
    QtCloudService cloud(url, "zendrik");
    CloudError error;
    cloud.LogIn(
        Email, password, [](auto&) { ADD_FAILURE() << "logged in"; }, [&](auto& failure) { error = failure; });
    EXPECT_EQ(error.text, "") << "answered from within the call";
    cloud.Finish(Patience);
    return error;
}

class CloudClient : public testing::Test {
protected:
    CloudClient()
    {
        // Registering logs in as well: the tests upload without a LogIn and find one token.
        cloud.Register(Email, Password, "ada", [this](auto& accountId) { id = accountId; }, {});
        cloud.Finish(Patience);
    }

    void Upload(const std::string& save, const std::string& key = "save")
    {
        cloud.UpdateUserData(
            {{key, save}}, [=, this] { outcomes.push_back(save + " saved"); },
            [=, this](auto&) { outcomes.push_back(save + " failed"); });
    }

    CloudValues SeenFromAnotherDevice()
    {
        // The slash at the end must make no difference. Work begun in a callback, as the fetch
        // below is, still falls under the one Finish.
        QtCloudService other(server.Url() + "/", "zendrik");
        CloudValues values;
        const auto fail = [](const CloudError& error) { ADD_FAILURE() << error.report; };
        const auto fetch = [&](auto& accountId) {
            other.GetUserData(
                accountId, [&](auto& data) { values = data; }, fail);
        };
        other.LogIn(Email, Password, fetch, fail);
        other.Finish(Patience);
        return values;
    }

    int Tokens() const
    {
        return std::stoi(Database(server.Folder() + "/accounts.db").Run("SELECT count(*) FROM tokens", {})[0][0]);
    }

    ServerProcess server;
    QtCloudService cloud{server.Url(), "zendrik"};
    std::string id;
    std::vector<std::string> outcomes;
};

TEST_F(CloudClient, UploadsLandInOrderAndEachIsAnswered)
{
    // A megabyte goes first, so that the small uploads are asked for while it is under way and
    // could overtake it if sent side by side.
    Upload(std::string(1 << 20, 'x'));
    Upload("x", "old");
    Upload("1");
    Upload("2");
    // A key without a value is deleted, so "old" is missing from what the other device sees.
    cloud.UpdateUserData({{"old", std::nullopt}}, {}, {});
    Upload("3");
    Upload("4");
    cloud.Finish(Patience);

    EXPECT_THAT(outcomes,
                ElementsAre(testing::EndsWith("saved"), "x saved", "1 saved", "2 saved", "3 saved", "4 saved"));
    EXPECT_EQ(SeenFromAnotherDevice(), (CloudValues{{"save", "4"}}));
}

TEST_F(CloudClient, ARefusalCarriesTheServersText)
{
    const CloudError error = FailedLogIn(server.Url(), "wrong horse");
    EXPECT_EQ(error.text, "Wrong e-mail address or password.");
    EXPECT_THAT(error.report, HasSubstr("401"));
    EXPECT_THAT(error.report, Not(HasSubstr("horse")));
}

TEST_F(CloudClient, OutlivesAServerThatDiesInMidUpload)
{
    // The upload gets no answer from a frozen server, so Finish gives up after 0.2 seconds with
    // the work still open. The kill then has to turn it into a failure.
    server.Freeze();
    Upload("1");
    cloud.Finish(0.2);
    EXPECT_TRUE(cloud.Busy());
    server.Kill();
    Upload("2");
    cloud.Finish(Patience);

    server.Restart();
    EXPECT_EQ(SeenFromAnotherDevice(), CloudValues{});
    Upload("3");
    cloud.Finish(Patience);
    EXPECT_THAT(outcomes, ElementsAre("1 failed", "2 failed", "3 saved"));
    EXPECT_EQ(SeenFromAnotherDevice(), (CloudValues{{"save", "3"}}));
}

TEST_F(CloudClient, LoggingOutLetsTheLastSaveThroughAndNothingElse)
{
    cloud.LogIn(Email, Password, [](auto&) { ADD_FAILURE() << "logged in again"; }, {});
    Upload("1");
    cloud.GetUserData(id, [](auto&) { ADD_FAILURE() << "got the data"; }, {});
    // The upload asked for before this still reaches the server, though its callback stays silent;
    // the log-in and the fetch are dropped without an answer. The upload after it fails.
    cloud.LogOut();
    cloud.Finish(Patience);
    Upload("2");
    cloud.Finish(Patience);

    EXPECT_THAT(outcomes, ElementsAre("2 failed"));
    EXPECT_EQ(SeenFromAnotherDevice(), (CloudValues{{"save", "1"}}));
}

TEST_F(CloudClient, LoggingOutEndsTheTokenOnTheServerOnceTheSavesAreIn)
{
    ASSERT_EQ(Tokens(), 1);
    Upload("1");
    Upload("2");
    cloud.LogOut();
    cloud.Finish(Patience);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(SeenFromAnotherDevice(), (CloudValues{{"save", "2"}}));
}

TEST(CloudSafety, PlainHttpStaysOnThisMachine)
{
    // The second host merely begins like a loopback address, and in the third localhost is the
    // user name before the real host.
    for (const char* url : {"http://192.0.2.1", "http://127.0.0.1.invalid", "http://localhost@host.invalid", ""})
        EXPECT_THAT(FailedLogIn(url).text, HasSubstr("https://")) << url;
}

TEST(CloudSafety, NothingGoesWhereARedirectPointsOrOutOnAnEmptyPassword)
{
    // The bystander would grant a log-in, so following the redirect would show as a success. A 307
    // keeps method and body, so the password would travel along.
    ScriptedServer bystander(Ok + R"({"id": "a", "token": "b"})");
    ScriptedServer redirector("HTTP/1.1 307 Moved\r\nLocation: " + QByteArray::fromStdString(bystander.Url())
                              + "\r\nContent-Length: 0\r\n\r\n");
    EXPECT_THAT(FailedLogIn(redirector.Url()).report, HasSubstr("307"));
    EXPECT_THAT(FailedLogIn(bystander.Url(), "").text, HasSubstr("password"));
    EXPECT_EQ(bystander.connections, 0);
}

TEST(CloudSafety, AnUnreadableAnswerIsAnError)
{
    // In the raw string the \r\n are JSON escapes: the token read from it holds a line break and
    // could add a header line to later requests.
    for (const char* body : {"<html>", "{}", R"({"id": "../a", "token": "b"})", R"({"id": "a", "token": "b\r\nc: d"})"})
        EXPECT_THAT(FailedLogIn(ScriptedServer(Ok + body).Url()).text, HasSubstr("could not be read")) << body;
}

TEST(HttpGet, GivesABodyOnlyIfItIsWholeAndWithinTheLimits)
{
    // A case without a body expects none. "[1]" is just the 3 bytes allowed, "[12]" is 4. The
    // endless reply has a time limit of 120 seconds against the 60 of Finish, so its size has to
    // stop it. The slow one sends a byte every 10 ms and does not fall idle, so its total time has
    // to.
    const struct {
        const char* name;
        QByteArray reply, trickle;
        HttpLimits limits;
        std::optional<std::string> body;
    } cases[] = {
        {.name = "fits", .reply = Ok + "[1]", .limits = {.bytes = 3}, .body = "[1]"},
        {.name = "a byte too long", .reply = Ok + "[12]", .limits = {.bytes = 3}},
        {.name = "error status", .reply = "HTTP/1.1 500 Oops\r\n\r\n[]"},
        {.name = "cut short", .reply = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n[]"},
        {.name = "endless", .reply = Ok, .trickle = QByteArray(50'000, 'x'), .limits = {.seconds = 2 * Patience}},
        {.name = "slow", .reply = Ok, .trickle = " ", .limits = {.seconds = 0.2}},
    };
    for (const auto& test : cases) {
        ScriptedServer server(test.reply, test.trickle);
        QtHttpClient client;
        std::vector<std::optional<std::string>> answers;
        client.Get(server.Url(), test.limits, [&](auto& body) { answers.push_back(body); });
        client.Finish(Patience);
        EXPECT_THAT(answers, ElementsAre(test.body)) << test.name;
    }
}

} // namespace
} // namespace zendrik
