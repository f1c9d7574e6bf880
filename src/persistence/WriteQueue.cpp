#include "persistence/WriteQueue.h"

#include <utility>

namespace zendrik {

void WriteQueue::Start(const std::string& path, Write write)
{
    Outcome& outcome = latest[path];
    auto inTurn = [earlier = outcome, write = std::move(write)]() mutable {
        // Let go of it, or every write would keep all those before it in memory.
        if (earlier.valid())
            std::exchange(earlier, {}).wait();
        return std::exchange(write, {})();
    };
    // When no thread can be had, the write is left deferred and runs here.
    outcome =
        std::async(useThreads ? std::launch::async | std::launch::deferred : std::launch::deferred, std::move(inTurn));
    if (outcome.wait_for(std::chrono::seconds(0)) == std::future_status::deferred)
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
