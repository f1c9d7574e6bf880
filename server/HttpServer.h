#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zendrik {

/// Header names are compared without regard to ASCII case.
struct CaselessLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

struct HttpRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string, CaselessLess> headers; ///< The first of each name.
    std::string body;
    std::string client; ///< The client's address: the peer's, or behind the proxy the one that the proxy names.

    /// Empty when it is missing.
    std::string Header(std::string_view name) const;
};

struct HttpAnswer {
    int status = 200;
    std::string body; ///< JSON.
};

struct HttpLink;

/// A request that the handler answers, at once or later, from any thread, and once. Until then the request stays as
/// it came, and its connection waits.
class HttpCall {
public:
    explicit HttpCall(HttpLink& link) : link(&link) {}

    const HttpRequest& Request() const;
    /// Whether there is time left to send the answer, while the server is not stopping: an answer that waited long to
    /// be made can be given up before it is made.
    bool Wanted() const;
    /// Takes room for an answer that needs up to `bytes` of memory while it is made, if the budget of large bodies and
    /// answers has it. One that finds none is refused before it is made, so that no one client can make the server
    /// hold more than the budget.
    bool Hold(std::size_t bytes) const;
    void Answer(HttpAnswer answer) const;

private:
    HttpLink* link;
};

/// Answers HTTP requests, one to a connection, with a few workers, and bounds what one client can make it hold.
///
/// libmicrohttpd reads and writes the sockets, all of them on one thread of this class, and keeps count of the
/// connections in all. On top of it this class bounds the connections from each address, gives each request a
/// deadline from its connection, answers a late one with 408, keeps the large bodies and answers that it holds within a
/// budget, closes the oldest idle or unfinished connections when there are too many, and hands each request that has
/// arrived whole to a worker, so that neither a slow client nor a slow answer keeps anyone else waiting. An answer
/// wakes the thread at once.
class HttpServer {
public:
    /// Runs on a worker. It answers the call before it returns, or hands it on to be answered later, so that a request
    /// that has to wait for something does not keep a worker from the others.
    using Handler = std::function<void(const HttpCall&)>;

    struct Limits {
        /// From the connection to the last byte of the request, and again for the answer to go out.
        std::chrono::milliseconds deadline{30'000};
        std::size_t bodyBytes = 4 << 20;
        /// Bodies up to this size are always taken: the connection limit bounds them together.
        std::size_t smallBodyBytes = 16 << 10;
        /// Larger bodies and answers held, a body from its first bytes until it is answered and an answer from when it
        /// is made until it has gone out, in all and for one client. A body that grows beyond either is refused with
        /// 503, and so is an answer that finds no room. What a request only announces takes none.
        std::size_t waitingBytes = 128 << 20;
        std::size_t waitingBytesPerClient = 32 << 20;
        unsigned connections = 2000;
        unsigned connectionsPerAddress = 128;
        int workers = 8;
        /// A reverse proxy whose X-Real-IP header names the client, if not empty.
        std::string proxy;
    };

    HttpServer(Handler handler, Limits limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Starts answering on `host`; port 0 picks a free one. Returns the address that clients use.
    std::string Listen(const std::string& host, std::uint16_t port);
    /// Takes no more connections, answers the requests under way, each within its deadline, and returns once every
    /// connection is closed. Returns false if the server had failed on its own.
    bool Stop();
    /// Called on the server's thread if it fails on its own.
    void OnFailure(std::function<void()> failed);

private:
    friend struct HttpLink;
    class Impl;
    std::unique_ptr<Impl> impl;
};

/// Raises the soft limit of open files to the hard one. Returns the limit now in force.
std::uint64_t RaiseOpenFileLimit();

} // namespace zendrik
