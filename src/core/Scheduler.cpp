#include "core/Scheduler.h"

#include <utility>

namespace zendrik {

void Scheduler::After(double realSeconds, Action action)
{
    waits.push_back({realSeconds, std::move(action)});
}

void Scheduler::Advance(double realStep)
{
    // Sixty steps of 1/30 s make two seconds, whichever way their sum rounds.
    constexpr double Tolerance = 1e-9;

    // An action may add waits, so those that are due leave the list before any runs.
    std::vector<Action> due;
    for (Wait& wait : waits) {
        wait.secondsLeft -= realStep;
        if (wait.secondsLeft <= Tolerance)
            due.push_back(std::move(wait.action));
    }
    std::erase_if(waits, [](const Wait& wait) { return wait.secondsLeft <= Tolerance; });
    for (const Action& action : due)
        action();
}

} // namespace zendrik
