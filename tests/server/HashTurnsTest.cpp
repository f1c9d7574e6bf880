#include "server/HashTurns.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <latch>
#include <semaphore>

namespace zendrik {
namespace {

using namespace std::chrono_literals;
using enum HashTurns::Caller;

/// Jobs that hold their threads until it opens.
struct Gate {
    std::latch open{1};
    std::counting_semaphore<> started{0};

    std::function<void()> Job()
    {
        return [this] {
            started.release();
            open.wait();
        };
    }
    void AwaitStarted(int count)
    {
        for (int i = 0; i < count; ++i)
            started.acquire();
    }
};

/// A job that tells when it has run.
struct Signal {
    std::binary_semaphore ran{0};

    std::function<void()> Job()
    {
        return [this] { ran.release(); };
    }
    /// Long enough for any machine; only a fault waits it out.
    bool Came() { return ran.try_acquire_for(10s); }
};

/// The order in which jobs started.
struct Order {
    std::mutex mutex;
    std::vector<std::string> names;

    std::function<void()> Job(const std::string& name)
    {
        return [this, name] {
            const std::scoped_lock lock(mutex);
            names.push_back(name);
        };
    }
};

TEST(HashTurns, ClientsTakeTurnsAndEachKeepsItsOwnOrder)
{
    Gate gate;
    Order order;
    {
        HashTurns turns(2); // Strangers then run one at a time, so the order is exact.
        turns.Run("192.0.2.1", Stranger, gate.Job());
        gate.AwaitStarted(1);
        for (int i = 0; i < 3; ++i) // From addresses of one /64 network, which is one client.
            turns.Run(fmt::format("2001:db8::{}", i + 1), Stranger, order.Job(fmt::format("ada{}", i)));
        for (int i = 0; i < 3; ++i)
            turns.Run("198.51.100.2", Stranger, order.Job(fmt::format("bob{}", i)));
        turns.Run("198.51.100.3", Stranger, order.Job("cy0"));
        gate.open.count_down();
    } // It runs every job given before it ends.
    EXPECT_EQ(order.names, (std::vector<std::string>{"ada0", "bob0", "cy0", "ada1", "bob1", "ada2", "bob2"}));
}

TEST(HashTurns, AFloodHoldsUpALaterJobByOneTurn)
{
    struct Case {
        const char* name;
        int floodClients;
        HashTurns::Caller later;
    };
    for (const auto& [name, floodClients, later] : {
             Case{"one client's flood, another client's log-in", 1, Known},
             Case{"known clients' flood, a stranger's hash", 64, Stranger},
         }) {
        SCOPED_TRACE(name);
        constexpr int Threads = 2;
        Gate queued;
        Gate flood;
        Signal done;
        HashTurns turns(Threads);
        for (int i = 0; i < Threads; ++i)
            turns.Run("192.0.2.0", Known, queued.Job());
        queued.AwaitStarted(Threads);
        for (int i = 0; i < 128; ++i)
            turns.Run(fmt::format("192.0.2.{}", i % floodClients), Known, flood.Job());
        turns.Run("198.51.100.2", later, done.Job());
        queued.open.count_down();
        // Had it waited behind two of the flood's jobs, they would hold both threads.
        EXPECT_TRUE(done.Came());
        flood.open.count_down();
    }
}

TEST(HashTurns, StrangersLeaveAThreadToKnownClients)
{
    constexpr int Threads = 3;
    Gate gate;
    std::mutex mutex;
    int running = 0;
    int most = 0;
    const auto count = [&](int change) {
        const std::scoped_lock lock(mutex);
        most = std::max(most, running += change);
    };
    Signal done;
    {
        HashTurns turns(Threads);
        for (int i = 0; i < 5; ++i)
            turns.Run(fmt::format("192.0.2.{}", i), Stranger, [&] {
                count(+1);
                gate.Job()();
                count(-1);
            });
        gate.AwaitStarted(Threads - 1);
        turns.Run("198.51.100.2", Known, done.Job());
        EXPECT_TRUE(done.Came()) << "while strangers hold every thread they may";
        gate.open.count_down();
    }
    EXPECT_EQ(most, Threads - 1);
}

} // namespace
} // namespace zendrik
