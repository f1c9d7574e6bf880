/*
 * Runs the HTTP server on loopback and talks to it through raw sockets, so that tests can send
 * half a request, leave an answer unread or break the protocol. Clients are told apart by binding
 * each connection to its own 127.0.0.x address. A gate in the test handler holds requests back
 * until a test opens it, which makes it possible to fill the server's limits on purpose. The tests
 * then read the status line to see who was served and who was refused.
 */
#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zendrik {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t KiB = 1 << 10;
constexpr std::size_t MiB = 1 << 20;

/// Holds every request in its handler until it is opened.
class Gate {
public:
    void Pass()
    {
        std::unique_lock lock(mutex);
        // The predicate is checked before any waiting, so a request that comes after the opening
        // passes at once. The gate never closes again.
        opened.wait(lock, [this] { return open; });
    }

    void Open()
    {
        {
            // The flag changes under the mutex, so a handler cannot check it, miss the
            // notification and then sleep for good. The lock ends before the notification, so the
            // woken threads need not wait for it.
            const std::scoped_lock lock(mutex);
            open = true;
        }
        opened.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

/// A server on loopback whose handler answers each request with `answerBytes` bytes once `gate` lets it, if the
/// budget has room for them, and with 503 otherwise.
struct TestServer {
    explicit TestServer(HttpServer::Limits limits, std::size_t answerBytes = 2, const std::string& host = "127.0.0.1")
        : server(
            [this, answerBytes](const HttpCall& call) {
                gate.Pass();
                // Room is asked for before the body is built, so a refused answer costs no memory
                // and is not counted in `made`.
                if (!call.Hold(answerBytes))
                    return call.Answer({503, "{}"});
                ++made;
                call.Answer({200, answerBytes <= 2 ? "{}" : std::string(answerBytes, ' ')});
            },
            limits)
    {
        // Port 0 lets the system pick a free port, which is read back from the URL. The search
        // runs from the end because the scheme, and an IPv6 host, have colons too.
        const std::string url = server.Listen(host, 0);
        std::from_chars(url.data() + url.rfind(':') + 1, url.data() + url.size(), port);
    }

    ~TestServer()
    {
        // Handlers may still be waiting at the gate, and nothing else would let them go once the
        // test is over.
        gate.Open();
        server.Stop();
    }

    // The gate and the counter are declared before the server, and so are destroyed after it,
    // because its handler uses both.
    Gate gate;
    std::atomic<int> made = 0; ///< Answers made.
    HttpServer server;
    int port = 0;
};

/// A connection from one of the loopback addresses, whose own buffer for what arrives is small.
int Connect(int port, const std::string& from)
{
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    // Set before connecting, this keeps the receive window small, so an answer that the test does
    // not read stays mostly on the server's side.
    const int small = 4096;
    setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // A failure is recorded but the descriptor is returned all the same; closing it is up to the
    // caller.
    if (bind(connection, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0
        || connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        ADD_FAILURE() << "cannot connect from " << from;
    return connection;
}

// Builds the headers alone. The body is for the caller to append, which lets a test announce more
// bytes than it sends.
std::string Start(const std::string& method, std::size_t bodyBytes)
{
    return fmt::format("{} /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", method, bodyBytes);
}

void SendAll(int connection, std::string_view bytes)
{
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the server into an error, where SIGPIPE would end the whole test program.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Giving up quietly is fine here, since the server may refuse a request before it has read
        // all of it; the tests judge by the answer.
        if (sent <= 0)
            return;
        bytes.remove_prefix(sent);
    }
}

/// The status that the server has begun to answer with within `patience`, or 0.
int StatusOf(int connection, Clock::duration patience)
{
    std::string answer;
    const auto end = Clock::now() + patience;
    // Twelve bytes are enough: "HTTP/1.1 " takes nine and the status three.
    for (pollfd polled{.fd = connection, .events = POLLIN}; answer.size() < 12 && Clock::now() < end;) {
        // Waiting in slices of 10 ms lets the loop notice the end of its patience even when
        // nothing arrives.
        if (poll(&polled, 1, 10) != 1)
            continue;
        char buffer[12];
        // It asks for no more than what is missing from the twelve bytes, so the rest of the
        // answer stays unread. The tests of the answer budget depend on that.
        const ssize_t received = recv(connection, buffer, sizeof buffer - answer.size(), 0);
        if (received <= 0)
            break;
        answer.append(buffer, received);
    }
    int status = 0;
    if (answer.starts_with("HTTP/1.1 "))
        std::from_chars(answer.data() + 9, answer.data() + 12, status);
    return status;
}

/// All that the server sends until it closes the connection, which this closes then.
std::string AnswerTo(int connection)
{
    std::string answer;
    char buffer[512];
    // Two seconds of silence end the loop as well, so a server that keeps the connection open
    // cannot hang the test.
    for (pollfd polled{.fd = connection, .events = POLLIN}; poll(&polled, 1, 2000) == 1;) {
        const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0)
            break;
        answer.append(buffer, received);
    }
    close(connection);
    return answer;
}

TEST(HttpServer, ABodyThatWaitsForAWorkerStaysInTheBudget)
{
    const HttpServer::Limits limits{
        .bodyBytes = 256 * KiB, .waitingBytes = 4 * MiB, .waitingBytesPerClient = 1 * MiB, .workers = 1};
    TestServer test(limits);
    const std::string body(limits.bodyBytes, 'x');
    // 1 MiB divided by 256 KiB makes four bodies. The total of 4 MiB is left far from full, so
    // only the client's own share can be what refuses the fifth.
    const std::size_t fit = limits.waitingBytesPerClient / limits.bodyBytes;

    std::vector<int> waiting;
    for (std::size_t i = 0; i < fit; ++i) {
        waiting.push_back(Connect(test.port, "127.0.0.5"));
        // One of these bodies reaches the worker and stops at the gate, and three wait behind it.
        // All four have to count for the next one to find no room.
        SendAll(waiting.back(), Start("PUT", body.size()) + body);
    }
    std::this_thread::sleep_for(200ms); // They have all arrived, and wait for the one worker.
    const int beyond = Connect(test.port, "127.0.0.5");
    SendAll(beyond, Start("PUT", body.size()) + body);
    // The gate is still shut, so this answer cannot have come from the handler; the server refuses
    // the body by itself.
    EXPECT_EQ(StatusOf(beyond, 2s), 503) << "the bodies that wait are still held";
    const int other = Connect(test.port, "127.0.0.6");
    SendAll(other, Start("PUT", body.size()) + body);

    test.gate.Open();
    for (const int connection : waiting)
        EXPECT_EQ(StatusOf(connection, 5s), 200);
    EXPECT_EQ(StatusOf(other, 5s), 200) << "another client's body fits in all";
    for (const int connection : waiting)
        close(connection);
    close(beyond);
    close(other);
}

TEST(HttpServer, LargeAnswersThatAreNotReadStayInTheBudget)
{
    // Two answers of 12 MiB take 24 of the 30 MiB, and a third would need 36.
    const HttpServer::Limits limits{.waitingBytesPerClient = 30 * MiB};
    TestServer test(limits, 12 * MiB); // Far more than the sockets' buffers take.
    test.gate.Open();
    const auto ask = [&](const std::string& from) {
        const int connection = Connect(test.port, from);
        SendAll(connection, Start("GET", 0));
        return connection;
    };

    std::vector<int> unread;
    std::map<int, int> statuses;
    for (int i = 0; i < 3; ++i) {
        unread.push_back(ask("127.0.0.5"));
        // Counting by status leaves open which of the three is refused.
        ++statuses[StatusOf(unread.back(), 2s)];
    }
    EXPECT_EQ(statuses, (std::map<int, int>{{200, 2}, {503, 1}})) << "two answers fit for one client";
    EXPECT_EQ(test.made, 2) << "the third is refused before it is made";
    unread.push_back(ask("127.0.0.6"));
    EXPECT_EQ(StatusOf(unread.back(), 2s), 200) << "another client's fits in all";

    for (const int connection : unread)
        close(connection);
    // The server needs a moment to notice the closed connections and to give back the room their
    // answers held.
    std::this_thread::sleep_for(200ms);
    const int again = ask("127.0.0.5");
    EXPECT_EQ(StatusOf(again, 2s), 200) << "the budget comes back";
    close(again);
}

TEST(HttpServer, AnAnswerGoesOutAsSoonAsItIsMade)
{
    // Nothing but the answer has anything to do for a minute, so the server's thread has no reason to wake before.
    TestServer test({.deadline = 60s, .workers = 1});
    test.gate.Open();
    for (int i = 0; i < 3; ++i) {
        const int connection = Connect(test.port, "127.0.0.5");
        SendAll(connection, Start("GET", 0));
        // Five seconds are far less than the deadline of 60, so an answer that waited for the
        // server's next timed wake-up would show as status 0.
        EXPECT_EQ(StatusOf(connection, 5s), 200);
        close(connection);
    }
}

TEST(HttpServer, WhatABodyOnlyAnnouncesTakesNoRoom)
{
    // The eight announced bodies come to 8 MiB, twice the total, and four from each address make 4
    // MiB against a share of 2. If announcements counted, the complete request further down would
    // find no room.
    const HttpServer::Limits limits{
        .bodyBytes = 1 * MiB, .waitingBytes = 4 * MiB, .waitingBytesPerClient = 2 * MiB, .workers = 1};
    TestServer test(limits);
    test.gate.Open();
    std::vector<int> announcing;
    for (int i = 0; i < 8; ++i) {
        announcing.push_back(Connect(test.port, i % 2 ? "127.0.0.5" : "127.0.0.6"));
        SendAll(announcing.back(), Start("PUT", limits.bodyBytes));
    }
    std::this_thread::sleep_for(200ms);
    const std::string body(200 * KiB, 'x');
    const int player = Connect(test.port, "127.0.0.7");
    SendAll(player, Start("PUT", body.size()) + body);
    EXPECT_EQ(StatusOf(player, 2s), 200);

    // What has arrived counts: bodies of 1 MiB sent whole but for their last byte fill one client's share.
    std::map<int, int> statuses;
    std::vector<int> holding;
    for (int i = 0; i < 3; ++i) {
        holding.push_back(Connect(test.port, "127.0.0.8"));
        // Two such bodies hold 2 MiB less two bytes, so the third does not fit. The first two get
        // status 0: they lack their last byte, so the server has nothing to answer yet.
        SendAll(holding.back(), Start("PUT", limits.bodyBytes) + std::string(limits.bodyBytes - 1, 'x'));
        ++statuses[StatusOf(holding.back(), 500ms)];
    }
    EXPECT_EQ(statuses, (std::map<int, int>{{0, 2}, {503, 1}}));
    for (const auto* connections : {&announcing, &holding})
        for (const int connection : *connections)
            close(connection);
    close(player);
}

TEST(HttpServer, TooManyConnectionsFromOneAddressAreAnsweredBusy)
{
    TestServer test({.connectionsPerAddress = 4});
    std::vector<int> open;
    for (int i = 0; i < 4; ++i)
        open.push_back(Connect(test.port, "127.0.0.5"));
    // None of these connections sends a request, so the refusal has to come from the mere
    // connection.
    const int beyond = Connect(test.port, "127.0.0.5");
    std::string answer(512, '\0');
    pollfd polled{.fd = beyond, .events = POLLIN};
    ASSERT_EQ(poll(&polled, 1, 2000), 1);
    // recv returns -1 on failure, which resize would take for a huge size; the lower bound of 0
    // turns it into an empty answer.
    answer.resize(std::max<ssize_t>(0, recv(beyond, answer.data(), answer.size(), 0)));
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 503 ")) << answer;
    EXPECT_TRUE(
        answer.ends_with(R"({"error":"Too many connections are open from your address. Try again in a minute."})"))
        << answer;

    test.gate.Open();
    const int other = Connect(test.port, "127.0.0.6");
    SendAll(other, Start("GET", 0));
    EXPECT_EQ(StatusOf(other, 2s), 200) << "another address is let in";
    for (const int connection : open)
        close(connection);
    close(beyond);
    close(other);
}

TEST(HttpServer, AMalformedRequestGetsOneAnswerOfItsOwn)
{
    TestServer test({});
    test.gate.Open();
    const auto withLength = [](const std::string& length) {
        return "PATCH /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + length + "\r\n\r\n";
    };
    // A lenient parser would read both "+22" and "0x16" as 22, yet only plain digits may pass. The
    // long row of nines is made of digits but does not fit in 64 bits, so it counts as too large
    // and not as malformed.
    const struct {
        std::string request;
        int status;
    } cases[] = {
        {withLength("abc"), 400},
        {withLength("-1"), 400},
        {withLength("+22"), 400},
        {withLength("0x16"), 400},
        {withLength("99999999999999999999999"), 413},
        {"GET /call HTTP/1.1\r\nX-Long: " + std::string(40 * KiB, 'a') + "\r\n\r\n", 431},
        {"GET /call HTTP/9.9\r\nHost: 127.0.0.1\r\n\r\n", 505},
        {"GARBAGE\r\n\r\n", 400},
    };
    for (const auto& [request, status] : cases) {
        const int connection = Connect(test.port, "127.0.0.5");
        SendAll(connection, request);
        const std::string answer = AnswerTo(connection);
        EXPECT_TRUE(answer.starts_with(fmt::format("HTTP/1.1 {} ", status))) << answer;
        // The first status line has no line break before it, so a match could only be a second
        // answer, such as one made from the leftovers of the bad request.
        EXPECT_EQ(answer.find("\nHTTP/"), std::string::npos) << "one answer:\n" << answer;
        const std::size_t body = answer.find("\r\n\r\n");
        // Adding 4 skips the blank line to the start of the body; the ten characters compared are
        // the opening of a JSON error.
        EXPECT_TRUE(body != std::string::npos && answer.compare(body + 4, 10, R"({"error":")") == 0) << answer;
        EXPECT_NE(answer.find(fmt::format("Content-Length: {}\r\n", answer.size() - body - 4)), std::string::npos)
            << "as long as it says:\n"
            << answer;
    }
}

TEST(HttpServer, ACallKnowsWhetherThereIsTimeLeftForItsAnswer)
{
    // The answer of 127.0.0.7 is made only after its request's time and its answer's are up.
    std::mutex mutex;
    // The handler writes here, so the map and its mutex are declared before the server and outlive
    // it.
    std::map<std::string, bool> wanted;
    HttpServer server(
        [&](const HttpCall& call) {
            const std::string& client = call.Request().client;
            // With a deadline of 600 ms for the request and as much for the answer, time is up
            // after 1200 ms, well before 1500. Three workers keep the slow call from delaying the
            // other two.
            std::this_thread::sleep_for(client == "127.0.0.7" ? 1500ms : 50ms);
            {
                const std::scoped_lock lock(mutex);
                wanted[client] = call.Wanted();
            }
            call.Answer({200, "{}"});
        },
        {.deadline = 600ms, .workers = 3});
    const std::string url = server.Listen("127.0.0.1", 0);
    int port = 0;
    std::from_chars(url.data() + url.rfind(':') + 1, url.data() + url.size(), port);
    std::vector<int> connections;
    for (const char* from : {"127.0.0.5", "127.0.0.6", "127.0.0.7"}) {
        connections.push_back(Connect(port, from));
        SendAll(connections.back(), Start("GET", 0));
    }
    // A server that took the end of the input for a client that has left would record this call as
    // unwanted.
    shutdown(connections.front(), SHUT_WR); // It has said all it will, and waits for the answer.
    EXPECT_EQ(StatusOf(connections.front(), 2s), 200);
    // Together with the time already spent, this outlasts the slow handler's 1500 ms, so its entry
    // is in the map before the connections close.
    std::this_thread::sleep_for(1600ms);
    for (const int connection : connections)
        close(connection);
    server.Stop();
    EXPECT_EQ(wanted, (std::map<std::string, bool>{{"127.0.0.5", true}, {"127.0.0.6", true}, {"127.0.0.7", false}}));
}

TEST(HttpServer, AnIpv4ClientOfADualStackServerIsNamedByItsIpv4Address)
{
    std::optional<HttpServer> server;
    server.emplace(
        [](const HttpCall& call) {
            // Echoing the client's name as the body lets the test read what the server made of the
            // address.
            call.Answer({200, call.Request().client});
        },
        HttpServer::Limits{.proxy = "127.0.0.1"});
    std::string url;
    try {
        url = server->Listen("::", 0);
    } catch (const std::exception&) {
        GTEST_SKIP() << "this machine has no IPv6";
    }
    int port = 0;
    std::from_chars(url.data() + url.rfind(':') + 1, url.data() + url.size(), port);
    const auto clientSeen = [&](const std::string& from, const std::string& headers) {
        const int connection = Connect(port, from);
        // Each header passed in brings its own line end, so the last one here always makes the
        // blank line that ends the request.
        SendAll(connection, fmt::format("GET /call HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", headers));
        const std::string answer = AnswerTo(connection);
        return answer.substr(answer.find("\r\n\r\n") + 4);
    };
    EXPECT_EQ(clientSeen("127.0.0.5", ""), "127.0.0.5");
    EXPECT_EQ(clientSeen("127.0.0.1", "X-Real-IP: ::ffff:198.51.100.7\r\n"), "198.51.100.7") << "behind the proxy";
    EXPECT_EQ(clientSeen("127.0.0.1", "X-Real-IP: 2001:db8::7\r\n"), "2001:db8::7");
}

TEST(HttpServer, RequestsThatTrickleInMakeRoomForOthersNearTheLimit)
{
    // The limit per address is raised to the overall one; otherwise the single trickling client
    // could run into its own limit before the server is full.
    const HttpServer::Limits limits{.connections = 40, .connectionsPerAddress = 40};
    TestServer test(limits);
    test.gate.Open();
    std::vector<int> trickling;
    for (unsigned i = 0; i < limits.connections; ++i) {
        trickling.push_back(Connect(test.port, "127.0.0.5"));
        // One byte of the announced 1000 leaves each request unfinished, so these connections stay
        // open and fill all 40 places.
        SendAll(trickling.back(), Start("PUT", 1000) + "x");
        std::this_thread::sleep_for(5ms); // Its headers are read before the next one comes.
    }

    const int normal = Connect(test.port, "127.0.0.6");
    SendAll(normal, Start("PUT", 2) + "{}");
    // This is the 41st connection, and it is served although none of the others has been closed by
    // its client.
    EXPECT_EQ(StatusOf(normal, 2s), 200);
    EXPECT_EQ(StatusOf(trickling.front(), 1s), 503) << "the oldest made room";
    close(normal);
    for (const int connection : trickling)
        close(connection);
}

} // namespace
} // namespace zendrik
