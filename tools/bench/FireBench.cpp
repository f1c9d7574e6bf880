#include "layers/Fire.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace zendrik {
namespace {

/// From no upgrades, with ten to the power of the argument in Fire.
void FireBuyMax(benchmark::State& state)
{
    HeadlessGame headless;
    Data& data = headless.data();
    for (auto _ : state) {
        data.NormalUpgradeLevel = {};
        data.FlaskUniqueUpgradeLevel = {};
        data.Fire = LargeNumber::Scientific(1, state.range(0));
        headless.game.fire.BuyMax();
    }
}
BENCHMARK(FireBuyMax)->Arg(1'000)->Arg(1'000'000)->Arg(LargeNumber::MaxExponent)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zendrik
