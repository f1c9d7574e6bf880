/*
 * Shares a fixed set of threads between two lines of jobs, known clients and strangers. Giving a
 * job files it under its client's network and wakes a thread, which picks a line, takes the next
 * client's oldest job and runs it unlocked. The lines and the count of running strangers are
 * touched only under the mutex.
 */
#include "server/HashTurns.h"

#include "server/LoginThrottle.h"

#include <stdexcept>

namespace zendrik {

// With 4 threads, at most 3 run strangers' jobs.
HashTurns::HashTurns(int threads) : strangersCap(threads - 1)
{
    if (threads < 2)
        throw std::invalid_argument("Hashes need two threads at least, one of them kept from strangers.");
    for (int i = 0; i < threads; ++i)
        this->threads.emplace_back([this] { Work(); });
}

HashTurns::~HashTurns()
{
    {
        const std::scoped_lock lock(mutex);
        ending = true;
    }
    changed.notify_all();
    for (auto& thread : threads)
        thread.join();
}

void HashTurns::Run(const std::string& client, Caller caller, std::function<void()> job)
{
    {
        const std::scoped_lock lock(mutex);
        (caller == Caller::Known ? known : strangers).Add(ClientNetwork(client), std::move(job));
    }
    changed.notify_one();
}

void HashTurns::Line::Add(const std::string& client, std::function<void()> job)
{
    auto& queue = jobs[client];
    // A client with jobs waiting already has its turn; a second entry would give it more than its
    // share.
    if (queue.empty())
        turns.push_back(client);
    queue.push_back(std::move(job));
}

std::function<void()> HashTurns::Line::Next()
{
    // Needs a line that is not empty. If A has two jobs and B one, they run as A, B, A.
    const auto queue = jobs.find(turns.front());
    auto job = std::move(queue->second.front());
    queue->second.pop_front();
    turns.pop_front();
    if (queue->second.empty())
        jobs.erase(queue);
    else
        turns.push_back(queue->first);
    return job;
}

HashTurns::Line* HashTurns::Choose()
{
    // This comes before the known line, or steady known clients could keep strangers waiting
    // forever.
    if (!strangers.Empty() && strangersRunning == 0)
        return &strangers;
    if (!known.Empty())
        return &known;
    if (!strangers.Empty() && strangersRunning < strangersCap)
        return &strangers;
    return nullptr;
}

void HashTurns::Work()
{
    std::unique_lock lock(mutex);
    while (true) {
        Line* const line = Choose();
        if (!line) {
            // Jobs still waiting keep the thread here, even if it may not take them yet.
            if (ending && known.Empty() && strangers.Empty())
                return;
            changed.wait(lock);
            continue;
        }
        const bool stranger = line == &strangers;
        auto job = line->Next();
        strangersRunning += stranger;
        // The job runs unlocked, so others can add and take jobs meanwhile.
        lock.unlock();
        job();
        job = nullptr; // What it holds, such as the request it answers, is let go before the thread waits.
        lock.lock();
        strangersRunning -= stranger;
        // A stranger's end may free a waiting thread for another, and at the end every thread must see the lines empty.
        changed.notify_all();
    }
}

} // namespace zendrik
