#include "persistence/SaveManager.h"
#include "progression/Achievements.h"
#include "progression/Offline.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace zendrik {
namespace {

/// The argument is the time away in seconds.
void OfflineCredit(benchmark::State& state, const char* save)
{
    HeadlessGame headless;
    headless.Load(save);
    headless.game.saveManager.Save();
    headless.app.FinishPendingWork();
    const PlayerData saved = headless.game.controller.playerData;
    headless.fakes.clock.Advance(static_cast<double>(state.range(0)));
    for (auto _ : state) {
        headless.game.controller.playerData = saved;
        headless.game.offline.LoadOfflineProduction();
    }
}
BENCHMARK_CAPTURE(OfflineCredit, Flasks, "dark-flasks")->Arg(60)->Arg(315'360'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OfflineCredit, Tubes, "late-tubes")->Arg(60)->Arg(315'360'000)->Unit(benchmark::kMicrosecond);

/// The most work there can be: all 88 are still to be tested.
void AchievementsFrame(benchmark::State& state)
{
    HeadlessGame headless;
    headless.Enter(ContentLayer::Tubes);
    for (auto _ : state)
        headless.game.achievements.Update();
}
BENCHMARK(AchievementsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zendrik
