#include "adventure/Adventure.h"
#include "adventure/Simulations.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace zendrik {
namespace {

/// Every slot, skill, cauldron, simulator and purifier is at work, and the fight runs.
struct LateTubes : HeadlessGame {
    LateTubes()
    {
        Load("late-tubes");
        game.simulations.ToggleAllAutoPurify();
        Wait(SecondsToSettle);
    }

    static constexpr double SecondsToSettle = 30;
};

double HeapBytes()
{
    return static_cast<double>(mallinfo2().uordblks);
}

void LateTubesFrame(benchmark::State& state)
{
    LateTubes tubes;
    for (auto _ : state)
        tubes.Frame();
}
BENCHMARK(LateTubesFrame)->Unit(benchmark::kMicrosecond);

void LateTubesAdventureFrame(benchmark::State& state)
{
    LateTubes tubes;
    for (auto _ : state)
        tubes.game.adventure.Update();
}
BENCHMARK(LateTubesAdventureFrame)->Unit(benchmark::kMicrosecond);

void AnHourOfFightingUnwatched(benchmark::State& state)
{
    constexpr double Hour = 3'600;
    LateTubes tubes;
    // The fake disk lies on the heap, and grows until its set of backups is full.
    tubes.Wait(2 * Hour, 0.25);
    const double heapBefore = HeapBytes();
    for (auto _ : state)
        tubes.Wait(Hour);
    const double heapGrowth = HeapBytes() - heapBefore;
    state.counters["heapGrowth"] = heapGrowth;
    state.counters["kills"] = tubes.game.adventure.combat.Events().kills;
    state.counters["numbersMade"] = static_cast<double>(tubes.game.adventure.numbers.DamageList().capacity());
}
BENCHMARK(AnHourOfFightingUnwatched)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace zendrik
