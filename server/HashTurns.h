#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zendrik {

/// Runs password hashes on threads of its own, so that a request that waits for its hash holds no thread that answers
/// others. Each thread runs one hash at a time, and each hash takes 32 MiB, so the threads bound the memory too.
///
/// Hashes are shared between clients: within each kind of caller, the clients that wait take turns, one job each, so
/// that one client's queue holds up another client by one job at most. A client's jobs of one kind run in the order
/// given. Strangers hold all threads but one at most, so that a known client always finds a thread of its own; and
/// while strangers wait and none runs, a stranger goes next, so that known clients slow strangers but never stop them.
/// No job is refused: it waits its turn.
class HashTurns {
public:
    /// A client that has logged in to the account before, or not; a registration comes from a stranger.
    enum class Caller { Known, Stranger };

    /// At least 2, so that strangers have a thread too.
    explicit HashTurns(int threads = 4);
    /// Runs every job already given, then ends.
    ~HashTurns();
    HashTurns(const HashTurns&) = delete;
    HashTurns& operator=(const HashTurns&) = delete;

    /// `client` is counted as `ClientNetwork` counts it. The job must not throw.
    void Run(const std::string& client, Caller caller, std::function<void()> job);

private:
    /// The jobs of one kind of caller: each client's in order, and the clients in their turns.
    struct Line {
        std::map<std::string, std::deque<std::function<void()>>> jobs;
        std::deque<std::string> turns; ///< Each client that has a job waiting, once.

        bool Empty() const { return turns.empty(); }
        void Add(const std::string& client, std::function<void()> job);
        std::function<void()> Next();
    };

    /// The line that goes next, if any may.
    Line* Choose();
    void Work();

    const int strangersCap;
    std::mutex mutex;
    std::condition_variable changed;
    Line known;
    Line strangers;
    int strangersRunning = 0;
    bool ending = false;
    std::vector<std::thread> threads;
};

} // namespace zendrik
