#include "persistence/WriteQueue.h"

#include <memory>
#include <system_error>
#include <utility>

namespace zendrik {

void WriteQueue::Start(const std::string& path, Write write)
{
    Outcome& outcome = latest[path];
    // Held by a pointer, as a launch that finds no thread to run on gives up what it was handed: the write must then
    // still be whole, and still wait for those before it.
    auto inTurn = std::make_shared<Write>([earlier = outcome, write = std::move(write)]() mutable {
        // Let go of it, or every write would keep all those before it in memory.
        if (earlier.valid())
            std::exchange(earlier, {}).wait();
        return std::exchange(write, {})();
    });
    const auto run = [inTurn] { return (*inTurn)(); };
    if (useThreads) {
        try {
            outcome = std::async(std::launch::async, run);
            return;
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::resource_unavailable_try_again)
                throw;
        }
    }
    // When no thread can be had, the write runs here.
    outcome = std::async(std::launch::deferred, run);
    outcome.wait();
}

bool WriteQueue::IsRunning(const std::string& path) const
{
    const auto found = latest.find(path);
    return found != latest.end() && found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::optional<std::string> WriteQueue::Wait(const std::string& path) const
{
    const auto found = latest.find(path);
    return found == latest.end() ? std::nullopt : found->second.get();
}

void WriteQueue::WaitForAll() const
{
    for (const auto& [path, outcome] : latest)
        outcome.wait();
}

} // namespace zendrik
