#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class ThreadPool;
}

namespace zendrik {

struct Endpoint {
    std::string address;
    int port = -1;
};

/// Reads requests and writes answers for many connections at once, on one thread that waits for all of them. A worker
/// sees a request only once it has arrived whole, so a slow sender holds no worker and keeps no one else waiting.
class Connections {
public:
    /// Turns a whole request into the whole answer, on a worker. An empty answer closes the connection unanswered.
    using Respond = std::function<std::string(const std::string& request, const Endpoint& peer, const Endpoint& local)>;

    struct Limits {
        /// From the connection to the last byte of the request, and again for the answer to go out.
        std::chrono::milliseconds deadline{30'000};
        std::size_t headerBytes = 16 << 10;
        std::size_t bodyBytes = 4 << 20;
        int workers = 8;
    };

    /// Sent when a request has not arrived whole by its deadline.
    static const std::string LateAnswer;

    Connections(Respond respond, Limits limits);
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    /// Takes over an accepted socket.
    void Add(int socket);
    /// Answers all that is under way, each within its deadline, and returns once every connection is closed.
    void Finish();

private:
    using Clock = std::chrono::steady_clock;
    struct Connection;

    void Run();
    void TakeNewcomers(Clock::time_point now);
    void ExpireLate(Clock::time_point now, bool finishing);
    /// Each returns whether the connection stays open.
    bool Read(Connection& connection);
    bool Write(Connection& connection, Clock::time_point now);
    bool Drain(Connection& connection);
    /// Whether all of the request has arrived, or as much as will be read of it.
    bool Arrived(Connection& connection) const;
    void Wake() const;

    Respond respond;
    Limits limits;
    int wakeUp = -1; ///< An eventfd that stops the wait for sockets.

    std::mutex mutex; ///< Guards the three below.
    std::vector<int> newcomers;
    std::map<int, std::string> answers;
    bool finishing = false;

    std::map<int, Connection> open; ///< The loop's alone, by socket.
    std::unique_ptr<httplib::ThreadPool> workers;
    std::thread loop;
};

} // namespace zendrik
