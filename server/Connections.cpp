/*
 * Collects whole HTTP requests from many sockets on one polling thread, has worker threads answer
 * them, and sends the answers back. A connection goes from Reading through Answering and Writing
 * to Draining, and carries one request. The map of open connections belongs to the loop thread;
 * other threads reach it through newcomers, answers and finishing, which the mutex guards,
 * followed by Wake. Deadlines limit each stage except Answering, which lasts until the worker
 * delivers.
 */
#include "server/Connections.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <charconv>
#include <fcntl.h>
#include <httplib.h>
#include <limits>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string_view>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace zendrik {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view HeaderEnd = "\r\n\r\n";
constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
/// How long the rest of a request that was answered early is read and thrown away: closing a socket that still holds
/// unread bytes resets it, and the client may lose the answer.
constexpr std::chrono::milliseconds Linger = 2s;
/// How much one call takes from a socket.
constexpr std::size_t ReadChunk = 64 << 10;

std::string MakeLateAnswer()
{
    constexpr std::string_view Body = R"({"error":"The request took too long to arrive."})";
    return "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nCache-Control: no-store\r\n"
           "Content-Type: application/json\r\nContent-Length: "
           + std::to_string(Body.size()) + "\r\n\r\n" + std::string(Body);
}

bool SameWord(std::string_view a, std::string_view b)
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // The length must match too, as ranges::equal compares whole ranges. Taking letters as
    // unsigned char keeps tolower defined for bytes above 7F.
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view Trim(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t");
    if (start == text.npos)
        return {};
    // For a value of one space, 12 and one space, start is 1 and the last kept position 2, which
    // gives a length of 2.
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

/// What the headers say of the body that follows them.
struct BodyShape {
    std::optional<std::size_t> length; ///< None: the request ends with its headers, or httplib refuses its body.
    bool expectsContinue = false;
};

// Expects the headers without the blank line that ends them. The walk starts at the first line
// break, which skips the request line, and the last field, having no break after it, runs to the
// end of the text.
BodyShape ReadBodyShape(std::string_view headers)
{
    BodyShape shape;
    bool hasLength = false;
    bool unbounded = false;
    for (auto line = headers.find("\r\n"); line != headers.npos;) {
        const auto start = line + 2;
        line = headers.find("\r\n", start);
        const std::string_view field = headers.substr(start, line == headers.npos ? line : line - start);
        const auto colon = field.find(':');
        if (colon == field.npos)
            continue;
        const std::string_view name = field.substr(0, colon);
        const std::string_view value = Trim(field.substr(colon + 1));
        // httplib takes the first of several.
        if (SameWord(name, "Content-Length") && !std::exchange(hasLength, true)) {
            std::size_t length = 0;
            // The whole value must be a number: an empty one, 12x or one that overflows leaves the
            // length unset. The header still counts as seen, so a later Content-Length is not used
            // in its place.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (error == std::errc() && end == value.data() + value.size())
                shape.length = length;
        } else if (SameWord(name, "Transfer-Encoding")) {
            unbounded = true;
        } else if (SameWord(name, "Expect")) {
            shape.expectsContinue = SameWord(value, "100-continue");
        }
    }
    // Done after the loop, so that a Transfer-Encoding overrides the length whichever of the two
    // headers comes first.
    if (unbounded)
        shape.length.reset();
    return shape;
}

Endpoint ToEndpoint(const sockaddr_storage& address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof text);
        return {text, ntohs(ipv4.sin_port)};
    }
    if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof text);
        return {text, ntohs(ipv6.sin6_port)};
    }
    return {};
}

// If getpeername fails, the address stays zeroed, matches neither family and gives an empty
// Endpoint.
Endpoint Peer(int socket)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ToEndpoint(address);
}

Endpoint Local(int socket)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ToEndpoint(address);
}

// Reads errno, so it must be asked directly after the failed call. An interrupted call counts as
// well, since poll reports the socket again while it is ready.
bool WouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

} // namespace

const std::string Connections::LateAnswer = MakeLateAnswer();

// Used by the loop thread alone; a worker gets copies of what it needs. The deadline is set on
// arrival and again on entering Writing and Draining, and is ignored while Answering.
struct Connections::Connection {
    enum class Stage { Reading, Answering, Writing, Draining };

    int socket = -1;
    Stage stage = Stage::Reading;
    Clock::time_point deadline;
    Endpoint peer;
    Endpoint local;

    std::string input;
    std::size_t scanned = 0;           ///< How far no end of the headers was found.
    std::optional<std::size_t> needed; ///< The request's size, once its headers are known.
    bool expectsContinue = false;
    bool continued = false; ///< Whether it was told to go on with its body.

    std::string output;
    std::size_t written = 0;
};

Connections::Connections(Respond respond, Limits limits)
    : respond(std::move(respond)), limits(limits), wakeUp(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      workers(std::make_unique<httplib::ThreadPool>(std::max(1, limits.workers)))
{
    if (wakeUp < 0)
        throw std::runtime_error("cannot make an eventfd");
    // Started last, when the members that Run uses are set and the eventfd is known to be good.
    loop = std::thread([this] { Run(); });
}

Connections::~Connections()
{
    Finish();
    // Closed after Finish has joined the threads, as they write to it and poll it.
    close(wakeUp);
}

// Hands the socket over: from here on the loop closes it.
void Connections::Add(int socket)
{
    {
        const std::scoped_lock lock(mutex);
        newcomers.push_back(socket);
    }
    Wake();
}

// The loop ends first, and it does so only when no connection is open, so the answers under way
// have been delivered before the pool shuts down. A second call, such as the destructor's, finds
// nothing left to do.
void Connections::Finish()
{
    {
        const std::scoped_lock lock(mutex);
        finishing = true;
    }
    Wake();
    if (loop.joinable())
        loop.join();
    if (workers) {
        workers->shutdown();
        workers.reset();
    }
}

void Connections::Wake() const
{
    const std::uint64_t one = 1;
    // An eventfd adds up what is written, so several wakes may merge into one. The write can fail
    // when the counter is full, but then the loop is due to wake anyway.
    [[maybe_unused]] const auto ignored = write(wakeUp, &one, sizeof one);
}

void Connections::Run()
{
    std::vector<pollfd> polled;
    for (;;) {
        const auto now = Clock::now();
        TakeNewcomers(now);
        bool stopping = false;
        bool allArrived = false;
        {
            const std::scoped_lock lock(mutex);
            stopping = finishing;
            // A socket may be added between TakeNewcomers and this lock. Without this test the
            // loop could return and leave it open and unserved.
            allArrived = newcomers.empty();
        }
        ExpireLate(now, stopping);
        if (stopping && allArrived && open.empty())
            return;

        polled.assign(1, {.fd = wakeUp, .events = POLLIN});
        auto soonest = Clock::time_point::max();
        for (const auto& [socket, connection] : open) {
            // Left out of the poll, because a hang-up is reported whatever events are asked for
            // and would wake the loop over and over until the answer is there.
            if (connection.stage == Connection::Stage::Answering)
                continue;
            const short events = connection.stage == Connection::Stage::Writing ? POLLOUT : POLLIN;
            polled.push_back({.fd = socket, .events = events});
            soonest = std::min(soonest, connection.deadline);
        }
        int timeout = -1;
        // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning with 0; a deadline
        // already past gives 0. With no deadline at all the timeout stays -1, and poll waits for a
        // socket or Wake.
        if (soonest != Clock::time_point::max())
            timeout = static_cast<int>(
                std::clamp<std::int64_t>(std::chrono::ceil<std::chrono::milliseconds>(soonest - now).count(), 0,
                                         std::numeric_limits<int>::max()));
        if (poll(polled.data(), polled.size(), timeout) < 0 && errno != EINTR)
            throw std::runtime_error("cannot wait for connections");

        if (polled.front().revents != 0) {
            // Resets the counter, or poll would return at once from now on. What was announced is
            // not lost, as the next round begins with TakeNewcomers.
            std::uint64_t count = 0;
            [[maybe_unused]] const auto ignored = read(wakeUp, &count, sizeof count);
        }
        // The wait may have been long, so a deadline set from the earlier time would be too short.
        const auto then = Clock::now();
        for (auto entry = polled.begin() + 1; entry != polled.end(); ++entry) {
            if (entry->revents == 0)
                continue;
            // The entry is still there: this thread alone changes the map, and each socket is
            // polled once per round. Errors and hang-ups come here too, and the recv or send of
            // the stage then finds them.
            Connection& connection = open.at(entry->fd);
            bool keep = true;
            switch (connection.stage) {
            case Connection::Stage::Reading:
                keep = Read(connection);
                break;
            case Connection::Stage::Writing:
                keep = Write(connection, then);
                break;
            case Connection::Stage::Draining:
                keep = Drain(connection);
                break;
            case Connection::Stage::Answering:
                break;
            }
            if (!keep) {
                // The system may reuse the number at once, but a newcomer that gets it is not put
                // into the map before the next round.
                close(entry->fd);
                open.erase(entry->fd);
            }
        }
    }
}

void Connections::TakeNewcomers(Clock::time_point now)
{
    std::vector<int> arrived;
    std::map<int, std::string> answered;
    {
        const std::scoped_lock lock(mutex);
        arrived.swap(newcomers);
        // Swapped out under the lock, so workers are not held up while the sockets are set up.
        answered.swap(answers);
    }
    for (const int socket : arrived) {
        // Needed by Read and Drain, which call recv until it would block; on a blocking socket
        // they would stall all connections.
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        // The deadline covers the whole request and is not extended as bytes arrive, so a slow
        // trickle ends in the late answer.
        open[socket] = {
            .socket = socket, .deadline = now + limits.deadline, .peer = Peer(socket), .local = Local(socket)};
    }
    for (auto& [socket, answer] : answered) {
        Connection& connection = open.at(socket);
        // The client has had this line from Read already, so a copy at the front of the answer is
        // cut off.
        if (connection.continued && answer.starts_with(Continue))
            answer.erase(0, Continue.size());
        // This is how a worker reports that respond threw.
        if (answer.empty()) {
            close(socket);
            open.erase(socket);
            continue;
        }
        connection.stage = Connection::Stage::Writing;
        connection.output = std::move(answer);
        connection.deadline = now + limits.deadline;
    }
}

void Connections::ExpireLate(Clock::time_point now, bool finishing)
{
    for (auto entry = open.begin(); entry != open.end();) {
        Connection& connection = entry->second;
        // A connection that has sent nothing yet has no request under way.
        const bool idle = connection.stage == Connection::Stage::Reading && connection.input.empty();
        // While answering, the socket stays open even past its deadline, since the answer is filed
        // under its number. When finishing, idle connections are closed at once and the others get
        // the rest of their time.
        if (connection.stage == Connection::Stage::Answering || (now < connection.deadline && !(finishing && idle))) {
            ++entry;
        } else if (connection.stage == Connection::Stage::Reading && !idle) {
            connection.stage = Connection::Stage::Writing;
            connection.output = LateAnswer;
            // With a limit of 30 s this gives 2 s; a limit below 2 s stays as it is.
            connection.deadline = now + std::min(limits.deadline, Linger);
            ++entry;
        } else {
            close(entry->first);
            entry = open.erase(entry);
        }
    }
}

bool Connections::Read(Connection& connection)
{
    char buffer[ReadChunk];
    for (;;) {
        const ssize_t received = recv(connection.socket, buffer, sizeof buffer, 0);
        if (received == 0)
            return false;
        if (received < 0) {
            if (!WouldBlock())
                return false;
            break;
        }
        connection.input.append(buffer, received);
        // Stops once the request can be answered; whatever the client still sends is left for
        // Drain.
        if (Arrived(connection))
            break;
    }
    if (!Arrived(connection)) {
        // The flag is set by Arrived once the headers are accepted, so a body that is too large is
        // not invited. The exchange makes sure the line is sent once.
        if (connection.expectsContinue && !std::exchange(connection.continued, true))
            send(connection.socket, Continue.data(), Continue.size(), MSG_NOSIGNAL);
        return true;
    }

    connection.stage = Connection::Stage::Answering;
    workers->enqueue([this, socket = connection.socket, request = std::move(connection.input), peer = connection.peer,
                      local = connection.local] {
        std::string answer;
        try {
            answer = respond(request, peer, local);
        } catch (const std::exception&) {
            // Closed unanswered.
        }
        {
            const std::scoped_lock lock(mutex);
            // Stored even when respond threw: without an entry the connection would stay in
            // Answering, and Finish would wait for it without end. It must come before Wake, so
            // that the woken loop finds it.
            answers[socket] = std::move(answer);
        }
        Wake();
    });
    connection.input = {};
    return true;
}

bool Connections::Arrived(Connection& connection) const
{
    const std::string& input = connection.input;
    if (!connection.needed) {
        const std::size_t end = input.find(HeaderEnd, connection.scanned);
        if (end == input.npos) {
            // The last 3 bytes are searched again, as the end of the headers may be split between
            // two reads. After 10 bytes the next search starts at 10 - 4 + 1 = 7.
            connection.scanned = input.size() < HeaderEnd.size() ? 0 : input.size() - HeaderEnd.size() + 1;
            // httplib then refuses the headers as too long.
            return input.size() > limits.headerBytes;
        }
        const std::size_t bodyStart = end + HeaderEnd.size();
        const BodyShape shape = ReadBodyShape(std::string_view(input).substr(0, end));
        // httplib refuses a body that is too large, and one without a stated length, before it reads any of it.
        if (!shape.length || *shape.length > limits.bodyBytes)
            return true;
        // If the blank line starts at 100 and the length is 20, the body starts at 104 and 124
        // bytes are needed. The check above bounds the length, which keeps this sum from
        // overflowing.
        connection.needed = bodyStart + *shape.length;
        connection.expectsContinue = shape.expectsContinue;
    }
    return input.size() >= *connection.needed;
}

bool Connections::Write(Connection& connection, Clock::time_point now)
{
    while (connection.written < connection.output.size()) {
        // May take just a part; written remembers how far it got, and the next round goes on from
        // there. MSG_NOSIGNAL turns a closed peer into an error, where SIGPIPE would by default
        // end the process.
        const ssize_t sent = send(connection.socket, connection.output.data() + connection.written,
                                  connection.output.size() - connection.written, MSG_NOSIGNAL);
        if (sent < 0)
            return WouldBlock();
        connection.written += sent;
    }
    connection.output = {};
    // Tells the client that the answer is complete, while the socket can still receive what Drain
    // throws away.
    shutdown(connection.socket, SHUT_WR);
    connection.stage = Connection::Stage::Draining;
    connection.deadline = now + std::min(limits.deadline, Linger);
    return true;
}

// Returns false, which closes the socket, once the client has closed its side or the connection
// fails. Until then it stays open, at most to the deadline that Write set.
bool Connections::Drain(Connection& connection)
{
    char buffer[ReadChunk];
    for (;;) {
        const ssize_t received = recv(connection.socket, buffer, sizeof buffer, 0);
        if (received == 0)
            return false;
        if (received < 0)
            return WouldBlock();
    }
}

} // namespace zendrik
