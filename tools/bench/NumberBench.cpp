/*
 * Times arithmetic and formatting of LargeNumber, with std::pow on plain doubles as a yardstick.
 * Every benchmark passes its operation to one shared loop, which prepares the operands before the
 * timing starts and then walks through neighbouring pairs.
 */
#include "core/Notation.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace zendrik {
namespace {

constexpr std::size_t OperandCount = 1024;

/// Calls `operation` on a different pair of amounts each time, with exponents from 0 to `maxExponent`.
void OnAmounts(benchmark::State& state, int maxExponent, auto operation)
{
    // The fixed seed gives every run the same operands, so that timings can be compared.
    std::mt19937 random(1);
    std::vector<LargeNumber> amounts;
    // One amount more than OperandCount, because the last pair, at index 1023, also reads element
    // 1024.
    for (std::size_t i = 0; i <= OperandCount; ++i)
        amounts.push_back(LargeNumber::Scientific(std::uniform_real_distribution(1.0, 10.0)(random),
                                                  std::uniform_int_distribution(0, maxExponent)(random)));

    std::size_t i = 0;
    for (auto _ : state) {
        // Without this the compiler could drop a result that nobody uses, and the operation with
        // it.
        benchmark::DoNotOptimize(operation(amounts[i], amounts[i + 1]));
        i = (i + 1) % OperandCount;
    }
}

void StdPow(benchmark::State& state)
{
    // With a largest exponent of 0 the mantissas are the whole values, from 1 to 10.
    OnAmounts(state, 0, [](LargeNumber a, LargeNumber b) { return std::pow(a.mantissa, b.mantissa); });
}
BENCHMARK(StdPow);

// The exponents are close, so that neither term can simply be dropped.
void LargeNumberAdd(benchmark::State& state)
{
    OnAmounts(state, 12, std::plus());
}
BENCHMARK(LargeNumberAdd);

void LargeNumberMultiply(benchmark::State& state)
{
    OnAmounts(state, 1000, std::multiplies());
}
BENCHMARK(LargeNumberMultiply);

void LargeNumberPow(benchmark::State& state)
{
    OnAmounts(state, static_cast<int>(state.range()), Pow);
}
BENCHMARK(LargeNumberPow)->ArgName("maxExponent")->Arg(0)->Arg(6);

void Notate(benchmark::State& state)
{
    // The argument serves both as notation and as index of its label, so the range below has to
    // stop at NotationCount - 1.
    const NumberStyle style{.notation = static_cast<int>(state.range())};
    state.SetLabel(NotationLabels[style.notation]);
    OnAmounts(state, 400, [&](LargeNumber a, LargeNumber) { return Methods::Notate(style, a); });
}
BENCHMARK(Notate)->DenseRange(0, NotationCount - 1);

} // namespace
} // namespace zendrik
