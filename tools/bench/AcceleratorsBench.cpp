#include "production/NewAccelerators.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace zendrik {
namespace {

/// One step of a late save, in which every accelerator has its generator.
void AcceleratorGenerators(benchmark::State& state)
{
    HeadlessGame headless;
    headless.Load("late-tubes");
    headless.Frame();
    for (auto _ : state)
        headless.game.accelerators.Update();
}
BENCHMARK(AcceleratorGenerators)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zendrik
