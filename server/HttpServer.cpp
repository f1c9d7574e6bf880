#include "server/HttpServer.h"

#include "server/RequestHead.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <charconv>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/tcp.h>
#include <list>
#include <microhttpd.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zendrik {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How long a late request is still read after its 408 has gone: closing a socket that holds unread bytes resets it,
/// and the client may lose the answer.
constexpr std::chrono::milliseconds Linger = 2s;
/// How often the deadlines are looked at, at most.
constexpr std::chrono::milliseconds LeastCheck = 10ms;
/// libmicrohttpd's own memory for each connection, which holds its headers.
constexpr std::size_t ConnectionMemory = 32 << 10;
/// The longest request line and headers taken, well within that memory, so that libmicrohttpd never refuses a head
/// by itself.
constexpr std::size_t HeadBytes = 16 << 10;
/// libmicrohttpd reads the head into half of that memory and keeps what it makes of the head in the other half, where
/// the answer's headers must still fit.
constexpr std::size_t HeadRecordBytes = ConnectionMemory / 2 - 512;
/// How long the server takes no connections after it found no descriptor for one.
constexpr std::chrono::milliseconds AcceptPause = 100ms;
/// What the events on the server's own epoll set come from, beside the connections at the door.
enum EventSource : std::uint64_t { FromDaemon = 1, FromWake, FromListener };
constexpr auto Busy = "The server is busy. Try again in a minute.";
constexpr auto Crowded = "Too many connections are open from your address. Try again in a minute.";

std::string ErrorBody(const std::string& text)
{
    return nlohmann::json{{"error", text}}.dump();
}

/// The whole of an answer that closes its connection.
std::string RawAnswer(int status, const std::string& body)
{
    return fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nCache-Control: no-store\r\n"
                       "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
                       status, MHD_get_reason_phrase_for(status), body.size(), body);
}

/// An IPv4 client of a server listening on both kinds of address arrives as an IPv4-mapped IPv6 address, which is
/// written as the IPv4 address, so that one client has one name.
std::string AddressText(const sockaddr* address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address && address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address && address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&ip))
            inet_ntop(AF_INET, ip.s6_addr + 12, text, sizeof text);
        else
            inet_ntop(AF_INET6, &ip, text, sizeof text);
    }
    return text;
}

/// Whether the client has sent anything on it.
bool HasSent(int socket)
{
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_bytes_received > 0;
}

struct Listener {
    int socket = -1;
    bool isIpv6 = false;
    std::uint16_t port = 0;
};

Listener OpenListener(const std::string& host, std::uint16_t port)
{
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        throw std::runtime_error(fmt::format("cannot find the address {}", host));
    Listener listener;
    for (addrinfo* address = found; address && listener.socket < 0; address = address->ai_next) {
        const int socket = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (socket < 0)
            continue;
        // Not SO_REUSEPORT, which would let a second server take half of the requests unnoticed.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_storage bound{};
        socklen_t size = sizeof bound;
        if (bind(socket, address->ai_addr, address->ai_addrlen) != 0 || listen(socket, SOMAXCONN) != 0
            || getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
            close(socket);
            continue;
        }
        listener = {.socket = socket, .isIpv6 = address->ai_family == AF_INET6};
        listener.port = ntohs(listener.isIpv6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                              : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    }
    freeaddrinfo(found);
    if (listener.socket < 0)
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
    return listener;
}

/// Runs tasks on a few threads, in the order they came.
class Workers {
public:
    explicit Workers(int count)
    {
        for (int i = 0; i < std::max(1, count); ++i)
            threads.emplace_back([this] { Work(); });
    }

    ~Workers() { Join(); }

    void Post(std::function<void()> task)
    {
        {
            const std::scoped_lock lock(mutex);
            tasks.push_back(std::move(task));
        }
        wake.notify_one();
    }

    /// Finishes what was posted.
    void Join()
    {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (auto& thread : threads)
            if (thread.joinable())
                thread.join();
    }

private:
    void Work()
    {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !tasks.empty(); });
            if (tasks.empty())
                return;
            auto task = std::move(tasks.front());
            tasks.pop_front();
            lock.unlock();
            task();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace

bool CaselessLess::operator()(std::string_view a, std::string_view b) const
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
}

std::string HttpRequest::Header(std::string_view name) const
{
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

std::uint64_t RaiseOpenFileLimit()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return 1024;
    if (files.rlim_cur < files.rlim_max) {
        rlimit raised = files;
        // The kernel refuses an unlimited soft limit; a million is well beyond what the connection limit needs.
        raised.rlim_cur = files.rlim_max == RLIM_INFINITY ? std::max<rlim_t>(files.rlim_cur, 1 << 20) : files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            files = raised;
    }
    return files.rlim_cur;
}

/// One connection, and the one request that it carries. All but `request` while a worker has it, `answer`, `answered`
/// and `reserved` belong to the loop's thread.
struct HttpLink {
    enum class Stage {
        Reading,   ///< Its headers are on the way.
        Receiving, ///< Its body is.
        Answering, ///< A worker has it, or whatever it waits for.
        Answered,  ///< The answer is on its way out.
        Late,      ///< It was answered before it arrived whole; what still comes is dropped until it is closed.
        Closing,   ///< Shut down, for libmicrohttpd to close.
    };

    HttpServer::Impl* server = nullptr;
    MHD_Connection* connection = nullptr; ///< None while it is at the door.
    int socket = -1;
    sockaddr_storage address{};
    socklen_t addressLength = 0;
    std::string peer;
    std::string head;         ///< What has arrived of it at the door.
    bool peeksOnward = false; ///< A look at what has arrived goes on from the last.
    Stage stage = Stage::Reading;
    Clock::time_point deadline;
    std::list<HttpLink*>::iterator place;

    HttpRequest request;
    std::size_t announced = 0; ///< The length of the body.
    std::size_t reserved = 0;  ///< Of the budget for large bodies and answers.
    std::optional<HttpAnswer> answer;
    std::atomic<bool> answered = false;
};

class HttpServer::Impl {
public:
    Impl(Handler handler, Limits limits) : handler(std::move(handler)), limits(limits), workers(limits.workers)
    {
        // libmicrohttpd takes whole seconds of silence; the deadlines below are the finer bound.
        const auto deadline = std::chrono::ceil<std::chrono::seconds>(limits.deadline + Linger);
        silenceSeconds = static_cast<unsigned>(std::clamp<std::int64_t>(deadline.count() + 1, 1, 1'000'000));
    }

    ~Impl()
    {
        Stop();
        for (const int descriptor : {poller, wake, listener})
            if (descriptor >= 0)
                close(descriptor);
    }

    /// The server takes the connections itself and looks at each request's head before it hands the connection to
    /// libmicrohttpd, which then reads it again from the start.
    std::string Listen(const std::string& host, std::uint16_t port)
    {
        const Listener opened = OpenListener(host, port);
        listener = opened.socket;
        fcntl(listener, F_SETFL, fcntl(listener, F_GETFL) | O_NONBLOCK);
        // Connections that it has closed count until it cleans them up; the server's own count is the bound.
        const unsigned connections = 2 * limits.connections + 16;
        daemon = MHD_start_daemon(MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_NO_LISTEN_SOCKET, 0, nullptr,
                                  nullptr, &Impl::Access, this,                         //
                                  MHD_OPTION_CONNECTION_LIMIT, connections,             //
                                  MHD_OPTION_CONNECTION_TIMEOUT, silenceSeconds,        //
                                  MHD_OPTION_CONNECTION_MEMORY_LIMIT, ConnectionMemory, //
                                  MHD_OPTION_NOTIFY_CONNECTION, &Impl::Notify, this,    //
                                  MHD_OPTION_NOTIFY_COMPLETED, &Impl::Completed, this,  //
                                  MHD_OPTION_END);
        if (!daemon)
            throw std::runtime_error(fmt::format("cannot serve on {} port {}", host, port));
        WatchDaemon();
        loop = std::thread([this] { Run(); });
        const bool isIpv6 = host.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, opened.port);
    }

    bool Stop()
    {
        stopping = true;
        Wake();
        if (loop.joinable())
            loop.join();
        workers.Join();
        if (daemon)
            MHD_stop_daemon(std::exchange(daemon, nullptr));
        return !failed;
    }

    /// On any thread, once.
    void Deliver(HttpLink& link, HttpAnswer answer)
    {
        if (link.answered.exchange(true))
            return;
        link.request.body = {};
        {
            const std::scoped_lock lock(answers);
            link.answer = std::move(answer);
        }
        MHD_resume_connection(link.connection);
        Wake();
    }

    /// On any thread: whether there is time left for the answer, while the server is not stopping. (A client that has
    /// closed its side may still wait for the answer.)
    bool Wanted(const HttpLink& link) const { return !stopping && Clock::now() <= link.deadline + limits.deadline; }

    /// On any thread: a large answer's place in the budget, beside the body that it answers.
    bool HoldAnswer(HttpLink& link, std::size_t bytes)
    {
        if (bytes <= limits.smallBodyBytes)
            return true;
        const std::scoped_lock lock(budget);
        return Reserve(link, link.request.body.capacity() + bytes);
    }

    std::function<void()> onFailure;

private:
    using Link = HttpLink;

    /// libmicrohttpd waits for the sockets on an epoll set of its own, which waits here beside `wake`, so that an
    /// answer made on another thread goes out at once, and beside the listener and the connections at the door.
    void WatchDaemon()
    {
        poller = epoll_create1(EPOLL_CLOEXEC);
        wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        const MHD_DaemonInfo* sockets = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD);
        epoll_event daemonEvent{.events = EPOLLIN, .data = {.u64 = FromDaemon}};
        epoll_event wakeEvent{.events = EPOLLIN, .data = {.u64 = FromWake}};
        epoll_event listenerEvent{.events = EPOLLIN, .data = {.u64 = FromListener}};
        if (poller < 0 || wake < 0 || !sockets || epoll_ctl(poller, EPOLL_CTL_ADD, sockets->epoll_fd, &daemonEvent) != 0
            || epoll_ctl(poller, EPOLL_CTL_ADD, wake, &wakeEvent) != 0
            || epoll_ctl(poller, EPOLL_CTL_ADD, listener, &listenerEvent) != 0)
            throw std::runtime_error(fmt::format("cannot wait for connections: {}", std::strerror(errno)));
        listening = true;
    }

    /// Takes connections while there is room for them.
    void WatchListener(Clock::time_point now)
    {
        const bool wanted = listener >= 0 && open < limits.connections && now >= acceptPaused;
        if (wanted == listening || listener < 0)
            return;
        epoll_event event{.events = wanted ? EPOLLIN : 0u, .data = {.u64 = FromListener}};
        epoll_ctl(poller, EPOLL_CTL_MOD, listener, &event);
        listening = wanted;
    }

    void Accept(Clock::time_point now)
    {
        while (!quiet && open < limits.connections) {
            sockaddr_storage address{};
            socklen_t length = sizeof address;
            const int socket =
                accept4(listener, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    // No descriptor or memory for it: the listener would wake the loop at once, over and over.
                    acceptPaused = now + AcceptPause;
                    nextCheck = std::min(nextCheck, acceptPaused);
                }
                return;
            }
            auto* link = new Link{.server = this, .socket = socket, .address = address, .addressLength = length};
            link->peer = AddressText(reinterpret_cast<const sockaddr*>(&address));
            link->request.client = link->peer;
            // Each look at what has come takes only what is new, where the system can.
            const int start = 0;
            link->peeksOnward = setsockopt(socket, SOL_SOCKET, SO_PEEK_OFF, &start, sizeof start) == 0;
            epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.ptr = link}};
            epoll_ctl(poller, EPOLL_CTL_ADD, socket, &event);
            link->place = links.insert(links.end(), link);
            ++open;
            Due(*link, now + limits.deadline);
            if (++fromAddress[link->peer] > limits.connectionsPerAddress)
                AnswerEarly(*link, 503, Crowded, now);
            else
                MakeRoom();
        }
    }

    /// Looks at what has come of a request at the door, and turns it away, or hands it to libmicrohttpd once its head
    /// is whole and sound.
    void AtTheDoor(Link& link, Clock::time_point now)
    {
        if (link.stage == Link::Stage::Late)
            return Drain(link);
        if (link.stage != Link::Stage::Reading)
            return;
        const bool ended = Look(link);
        HeadVerdict verdict = JudgeHead(link.head, HeadBytes, HeadRecordBytes);
        if (verdict.kind == HeadVerdict::Kind::Refused)
            AnswerEarly(link, verdict.status, verdict.text, now);
        else if (verdict.kind == HeadVerdict::Kind::Sound)
            HandOver(link);
        else if (ended)
            Close(link);
    }

    /// Adds to the link's head what has come since the last look, leaving it in the socket for libmicrohttpd. Returns
    /// whether the client has sent all that it will.
    static bool Look(Link& link)
    {
        char buffer[4096];
        if (!link.peeksOnward) { // Every look takes it all from the start.
            link.head.resize(HeadBytes + 1);
            const ssize_t got = recv(link.socket, link.head.data(), link.head.size(), MSG_PEEK);
            link.head.resize(std::max<ssize_t>(got, 0));
            return got == 0;
        }
        while (link.head.size() <= HeadBytes) {
            const ssize_t got =
                recv(link.socket, buffer, std::min(sizeof buffer, HeadBytes + 1 - link.head.size()), MSG_PEEK);
            if (got > 0)
                link.head.append(buffer, got);
            else if (got == 0 || errno != EINTR)
                return got == 0;
        }
        return false;
    }

    /// Drops what comes of a request that has been answered, until its time is up.
    void Drain(Link& link)
    {
        for (char buffer[4096];;) {
            const ssize_t got = recv(link.socket, buffer, sizeof buffer, 0);
            if (got == 0)
                return Close(link);
            if (got < 0 && errno != EINTR)
                return;
        }
    }

    void HandOver(Link& link)
    {
        epoll_ctl(poller, EPOLL_CTL_DEL, link.socket, nullptr);
        const int none = -1;
        setsockopt(link.socket, SOL_SOCKET, SO_PEEK_OFF, &none, sizeof none);
        link.head = {};
        arriving = &link;
        const MHD_Result added = MHD_add_connection(
            daemon, link.socket, reinterpret_cast<const sockaddr*>(&link.address), link.addressLength);
        arriving = nullptr;
        if (added != MHD_YES && !link.connection) { // libmicrohttpd has closed the socket.
            link.socket = -1;
            link.stage = Link::Stage::Closing;
            --open;
            shut.push_back(&link);
        }
    }

    /// Lets go of the connections closed at the door.
    void Sweep()
    {
        for (Link* link : std::exchange(shut, {})) {
            if (link->socket >= 0)
                close(link->socket);
            Forget(*link);
        }
    }

    void Forget(Link& link)
    {
        Release(link);
        if (const auto from = fromAddress.find(link.peer); from != fromAddress.end() && --from->second == 0)
            fromAddress.erase(from);
        links.erase(link.place);
        delete &link;
    }

    void Wake()
    {
        if (wake >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = write(wake, &one, sizeof one);
        }
    }

    void Run()
    {
        for (;;) {
            if (stopping && !quiet)
                Quieten();
            if (MHD_run(daemon) != MHD_YES) {
                failed = true;
                if (onFailure)
                    onFailure();
                return;
            }
            const auto now = Clock::now();
            if (now >= nextCheck)
                CheckDeadlines(now);
            Sweep();
            if (quiet && links.empty())
                return;
            WatchListener(now);
            WaitFrom(now);
        }
    }

    /// Until the sockets, a worker or the next deadline have something to do.
    void WaitFrom(Clock::time_point now)
    {
        int wait = -1;
        if (nextCheck != Clock::time_point::max()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextCheck - now).count();
            wait = static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
        }
        if (MHD_UNSIGNED_LONG_LONG daemonWait = 0; MHD_get_timeout(daemon, &daemonWait) == MHD_YES)
            wait = wait < 0 ? static_cast<int>(std::min<MHD_UNSIGNED_LONG_LONG>(daemonWait, INT_MAX))
                            : static_cast<int>(std::min<MHD_UNSIGNED_LONG_LONG>(daemonWait, wait));
        epoll_event events[64];
        const int ready = epoll_wait(poller, events, std::size(events), wait);
        const auto woken = Clock::now();
        for (int i = 0; i < ready; ++i) {
            if (events[i].data.u64 == FromWake) {
                std::uint64_t count = 0;
                [[maybe_unused]] const auto read = ::read(wake, &count, sizeof count);
            } else if (events[i].data.u64 == FromListener)
                Accept(woken);
            else if (events[i].data.u64 != FromDaemon)
                AtTheDoor(*static_cast<Link*>(events[i].data.ptr), woken);
        }
    }

    /// Takes no more connections and closes those that carry nothing yet.
    void Quieten()
    {
        quiet = true;
        if (listener >= 0)
            close(std::exchange(listener, -1));
        for (Link* link : links)
            if (link->stage == Link::Stage::Reading && !HasSent(link->socket))
                Close(*link);
    }

    void CheckDeadlines(Clock::time_point now)
    {
        auto next = Clock::time_point::max();
        for (Link* link : links) {
            using enum Link::Stage;
            if (link->stage == Answering || link->stage == Closing)
                continue;
            if (now < link->deadline) {
                next = std::min(next, link->deadline);
                continue;
            }
            if (link->stage == Reading || link->stage == Receiving)
                TurnAway(*link, now);
            else
                Close(*link);
            if (link->stage == Late)
                next = std::min(next, link->deadline);
        }
        nextCheck = next == Clock::time_point::max() ? next : std::max(next, now + LeastCheck);
    }

    void Due(Link& link, Clock::time_point when)
    {
        link.deadline = when;
        nextCheck = std::min(nextCheck, when);
    }

    /// Answers a request that has not arrived whole in time. libmicrohttpd can answer only a request whose headers or
    /// whole body have arrived, so the answer goes straight to the socket, which it is only reading from.
    void TurnAway(Link& link, Clock::time_point now)
    {
        const MHD_ConnectionInfo* queued =
            link.connection ? MHD_get_connection_info(link.connection, MHD_CONNECTION_INFO_HTTP_STATUS) : nullptr;
        if (queued && queued->http_status != 0)
            Close(link); // It is answering a malformed request by itself.
        else
            AnswerEarly(link, 408, "The request took too long to arrive.", now);
    }

    /// Answers before the request has arrived whole, and reads and drops the rest of it for a while: closing a socket
    /// that holds unread bytes resets it, and the client could lose the answer. libmicrohttpd drops what comes of a
    /// connection that it has, and the door of one that it has not.
    void AnswerEarly(Link& link, int status, const std::string& text, Clock::time_point now)
    {
        Release(link);
        const std::string answer = RawAnswer(status, ErrorBody(text));
        send(link.socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        shutdown(link.socket, SHUT_WR);
        link.stage = Link::Stage::Late;
        link.request.body = {};
        link.head = {};
        Due(link, now + std::min<std::chrono::milliseconds>(limits.deadline, Linger));
        if (!link.connection)
            Drain(link);
    }

    /// Shuts the socket, which libmicrohttpd then finds closed; one at the door is closed here.
    void Close(Link& link)
    {
        if (link.stage == Link::Stage::Closing)
            return;
        Release(link);
        shutdown(link.socket, SHUT_RDWR);
        link.stage = Link::Stage::Closing;
        --open;
        if (!link.connection)
            shut.push_back(&link);
    }

    /// When the connections near their limit, the oldest that has sent nothing yet makes room for the newest. If every
    /// one has sent something, the oldest whose request is still arriving, or has not been looked at, does, with a
    /// 503: a client that trickles its request in must not hold its place for longer than one that sends nothing.
    void MakeRoom()
    {
        using enum Link::Stage;
        if (open < limits.connections - limits.connections / 10)
            return;
        auto oldest =
            std::ranges::find_if(links, [](Link* link) { return link->stage == Reading && !HasSent(link->socket); });
        if (oldest == links.end() || *oldest == links.back())
            oldest = std::ranges::find_if(links, [](Link* link) {
                return link->stage == Reading || link->stage == Receiving || link->stage == Late;
            });
        if (oldest == links.end() || *oldest == links.back())
            return;
        if ((*oldest)->stage != Late) {
            const std::string answer = RawAnswer(503, ErrorBody(Busy));
            send((*oldest)->socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        Close(**oldest);
    }

    std::string ClientOf(const Link& link) const
    {
        if (limits.proxy.empty() || link.peer != limits.proxy || !link.request.headers.contains("X-Real-IP"))
            return link.peer;
        std::string named = link.request.Header("X-Real-IP");
        sockaddr_in6 address{.sin6_family = AF_INET6};
        if (inet_pton(AF_INET6, named.c_str(), &address.sin6_addr) == 1)
            named = AddressText(reinterpret_cast<const sockaddr*>(&address));
        return named;
    }

    /// The refusal of a request that its headers show to be unwelcome, or none.
    std::optional<std::pair<int, std::string>> Admit(Link& link)
    {
        const HttpRequest& request = link.request;
        const bool takesBody = request.method != "GET" && request.method != "HEAD";
        // libmicrohttpd would take a chunked body of any length.
        if (request.headers.contains("Transfer-Encoding") || (takesBody && !request.headers.contains("Content-Length")))
            return std::pair(411, "The request must state its length.");
        if (request.headers.contains("Content-Encoding"))
            return std::pair(415, "The request must not be compressed.");
        std::size_t length = 0;
        if (const std::string text = request.Header("Content-Length"); !text.empty()) {
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
            if (error != std::errc() || end != text.data() + text.size())
                return std::pair(400, "The request could not be read.");
        }
        if (length > limits.bodyBytes)
            return std::pair(413, "The request is too large.");
        link.announced = length;
        return std::nullopt;
    }

    /// Makes room for `bytes` of the body, in memory and in the budget, in steps that double up to its length: what is
    /// only announced takes nothing, and what has arrived takes its place.
    bool Grow(Link& link, std::size_t bytes)
    {
        std::string& body = link.request.body;
        if (bytes <= body.capacity())
            return true;
        const std::size_t room =
            std::min(link.announced, std::max({bytes, 2 * body.capacity(), limits.smallBodyBytes}));
        {
            const std::scoped_lock lock(budget);
            if (!Reserve(link, room))
                return false;
        }
        // Into a string of its own, which takes just that much: `reserve` may take up to twice as much.
        std::string larger;
        larger.reserve(room);
        body = std::move(larger.append(body));
        return true;
    }

    /// Gives the link `bytes` in the budget in place of what it held, if that fits; small bodies and answers take
    /// none. Under `budget`.
    bool Reserve(Link& link, std::size_t bytes)
    {
        if (bytes <= limits.smallBodyBytes)
            bytes = 0;
        if (bytes <= link.reserved) {
            Unreserve(link, link.reserved - bytes);
            return true;
        }
        const std::size_t more = bytes - link.reserved;
        std::size_t& fromClient = waitingFrom[link.request.client];
        if (waiting + more > limits.waitingBytes || fromClient + more > limits.waitingBytesPerClient) {
            if (fromClient == 0)
                waitingFrom.erase(link.request.client);
            return false;
        }
        waiting += more;
        fromClient += more;
        link.reserved += more;
        return true;
    }

    void Unreserve(Link& link, std::size_t bytes)
    {
        if (bytes == 0)
            return;
        waiting -= bytes;
        const auto from = waitingFrom.find(link.request.client);
        if ((from->second -= bytes) == 0)
            waitingFrom.erase(from);
        link.reserved -= bytes;
    }

    void Release(Link& link)
    {
        const std::scoped_lock lock(budget);
        Unreserve(link, link.reserved);
    }

    /// A large answer waits in memory until the client has read it, so it keeps its place in the budget until it has
    /// gone; one that finds no room is turned into a 503. libmicrohttpd sends the answer's own text, which it frees.
    MHD_Result Queue(Link& link, HttpAnswer answer)
    {
        bool fits = false;
        {
            const std::scoped_lock lock(budget);
            fits = Reserve(link, answer.body.size());
        }
        if (!fits)
            answer = {503, ErrorBody(Busy)};
        auto* body = new std::string(std::move(answer.body));
        MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
            body->size(), body->data(), [](void* text) { delete static_cast<std::string*>(text); }, body);
        MHD_add_response_header(response, "Content-Type", "application/json");
        MHD_add_response_header(response, "Cache-Control", "no-store");
        // One request to a connection: an idle one would count against the limits, and a refused body must not be
        // read as the next request.
        MHD_add_response_header(response, "Connection", "close");
        const MHD_Result queued = MHD_queue_response(link.connection, answer.status, response);
        MHD_destroy_response(response);
        link.stage = Link::Stage::Answered;
        Due(link, Clock::now() + limits.deadline);
        return queued;
    }

    /// The body keeps its place in the budget until it is answered: a worker may not reach it for a while.
    void Hand(Link& link)
    {
        link.stage = Link::Stage::Answering;
        MHD_suspend_connection(link.connection);
        workers.Post([this, &link] {
            const HttpCall call(link);
            try {
                handler(call);
            } catch (const std::exception&) {
                call.Answer({500, ErrorBody("The server has a problem. Try again later.")});
            }
        });
    }

    MHD_Result Take(Link& link, const char* url, const char* method, const char* data, std::size_t* size,
                    void** request)
    {
        if (!*request) {
            *request = &link;
            if (link.stage != Link::Stage::Reading)
                return MHD_NO;
            link.stage = Link::Stage::Receiving;
            link.request.method = method;
            link.request.path = url;
            MHD_get_connection_values(link.connection, MHD_HEADER_KIND, &Impl::AddHeader, &link.request);
            link.request.client = ClientOf(link);
            if (const auto refusal = Admit(link))
                AnswerEarly(link, refusal->first, refusal->second, Clock::now());
            return MHD_YES;
        }
        if (*size > 0) {
            if (link.stage == Link::Stage::Late) {
                *size = 0;
                return MHD_YES;
            }
            const std::size_t grown = link.request.body.size() + *size;
            if (link.stage != Link::Stage::Receiving || grown > limits.bodyBytes)
                return MHD_NO;
            if (!Grow(link, grown)) {
                AnswerEarly(link, 503, Busy, Clock::now());
                *size = 0;
                return MHD_YES;
            }
            link.request.body.append(data, *size);
            *size = 0;
            return MHD_YES;
        }
        switch (link.stage) {
        case Link::Stage::Receiving:
            Hand(link);
            return MHD_YES;
        case Link::Stage::Answering: {
            std::optional<HttpAnswer> answer;
            {
                const std::scoped_lock lock(answers);
                answer = std::move(link.answer);
            }
            return answer ? Queue(link, std::move(*answer)) : MHD_YES;
        }
        default:
            return MHD_NO;
        }
    }

    static MHD_Result AddHeader(void* request, MHD_ValueKind, const char* key, const char* value)
    {
        static_cast<HttpRequest*>(request)->headers.try_emplace(key, value ? value : "");
        return MHD_YES;
    }

    static MHD_Result Access(void* self, MHD_Connection* connection, const char* url, const char* method,
                             const char* /*version*/, const char* data, std::size_t* size, void** request)
    {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        if (!info || !info->socket_context)
            return MHD_NO;
        return static_cast<Impl*>(self)->Take(*static_cast<Link*>(info->socket_context), url, method, data, size,
                                              request);
    }

    static void Notify(void* self, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code)
    {
        static_cast<Impl*>(self)->Notified(connection, context, code);
    }

    void Notified(MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code)
    {
        if (code == MHD_CONNECTION_NOTIFY_STARTED && arriving) {
            arriving->connection = connection;
            *context = std::exchange(arriving, nullptr);
        } else if (code == MHD_CONNECTION_NOTIFY_CLOSED && *context) {
            auto* link = static_cast<Link*>(std::exchange(*context, nullptr));
            if (link->stage != Link::Stage::Closing)
                --open;
            Forget(*link);
        }
    }

    static void Completed(void* self, MHD_Connection*, void** request, MHD_RequestTerminationCode)
    {
        if (*request)
            static_cast<Impl*>(self)->Release(*static_cast<Link*>(*request));
    }

    Handler handler;
    Limits limits;
    unsigned silenceSeconds = 0;
    MHD_Daemon* daemon = nullptr;
    int poller = -1;
    int wake = -1;
    int listener = -1;
    bool listening = false;
    Clock::time_point acceptPaused;
    Link* arriving = nullptr; ///< The connection being handed to libmicrohttpd.
    std::vector<Link*> shut;  ///< Closed at the door, to be let go once nothing looks at them.

    std::list<Link*> links; ///< In the order they came.
    unsigned open = 0;      ///< Of them, those not closing.
    std::map<std::string, unsigned> fromAddress;
    Clock::time_point nextCheck = Clock::time_point::max();
    bool quiet = false;

    std::mutex budget; ///< Over `waiting`, `waitingFrom` and each link's `reserved`.
    std::size_t waiting = 0;
    std::map<std::string, std::size_t> waitingFrom;

    std::mutex answers;
    std::atomic<bool> stopping = false;
    std::atomic<bool> failed = false;
    Workers workers;
    std::thread loop;
};

const HttpRequest& HttpCall::Request() const
{
    return link->request;
}

bool HttpCall::Wanted() const
{
    return link->server->Wanted(*link);
}

bool HttpCall::Hold(std::size_t bytes) const
{
    return link->server->HoldAnswer(*link, bytes);
}

void HttpCall::Answer(HttpAnswer answer) const
{
    link->server->Deliver(*link, std::move(answer));
}

HttpServer::HttpServer(Handler handler, Limits limits) : impl(std::make_unique<Impl>(std::move(handler), limits)) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::Listen(const std::string& host, std::uint16_t port)
{
    return impl->Listen(host, port);
}

bool HttpServer::Stop()
{
    return impl->Stop();
}

void HttpServer::OnFailure(std::function<void()> failed)
{
    impl->onFailure = std::move(failed);
}

} // namespace zendrik
