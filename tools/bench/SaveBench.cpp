#include "core/PlayerData.h"
#include "persistence/SaveEnvelope.h"

#include <benchmark/benchmark.h>

#include <random>

namespace zendrik {
namespace {

/// Gives every amount a mantissa of full length and parks every array: the longest text that play can make.
void Fill(auto& field, std::mt19937& random)
{
    if constexpr (std::is_same_v<decltype(field), LargeNumber&>) {
        field = LargeNumber::Scientific(std::uniform_real_distribution(1.0, 10.0)(random), random() % 100'000);
    } else if constexpr (requires { field.FieldNames; }) {
        field.VisitFields([&](auto&... members) { (Fill(members, random), ...); });
    } else if constexpr (requires { field->Length; }) {
        Fill(field.emplace(), random);
    } else if constexpr (requires { field.Length; }) {
        for (auto& element : field)
            Fill(element, random);
    }
}

PlayerData LateSave()
{
    PlayerData player;
    std::mt19937 random(1);
    Fill(player, random);
    return player;
}

SaveEnvelope Envelope()
{
    return {"zendrik-save-phrase-0001", "zendrik-vector01"};
}

void SaveWrite(benchmark::State& state)
{
    const SaveEnvelope envelope = Envelope();
    const PlayerData player = LateSave();
    for (auto _ : state)
        benchmark::DoNotOptimize(envelope.Save(player));
    state.counters["bytes"] = static_cast<double>(envelope.Save(player).size());
}
BENCHMARK(SaveWrite)->Unit(benchmark::kMillisecond);

void SaveRead(benchmark::State& state)
{
    const SaveEnvelope envelope = Envelope();
    const std::string text = envelope.Save(LateSave());
    for (auto _ : state)
        benchmark::DoNotOptimize(envelope.Load<PlayerData>(text));
}
BENCHMARK(SaveRead)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zendrik
