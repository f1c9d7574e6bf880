#include "app/Application.h"
#include "core/Repair.h"
#include "persistence/MainMenu.h"
#include "persistence/SafeWrite.h"
#include "persistence/SaveSystem.h"
#include "platform/posix/FolderLock.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/FakePlatform.h"
#include "support/ProjectFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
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
        // Constructed apart: clang takes the array for one that has no default constructor.
        Fill(field.emplace(typename std::remove_reference_t<decltype(field)>::value_type{}), random);
    } else if constexpr (requires { field.Length; }) {
        for (auto& element : field)
            Fill(element, random);
    }
}

PlayerData LateSave()
{
    return ReadTestSave("late-tubes").player;
}

PlayerData LongestSave()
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

void SaveWrite(benchmark::State& state, const PlayerData& player)
{
    const SaveEnvelope envelope = Envelope();
    for (auto _ : state)
        benchmark::DoNotOptimize(envelope.Save(player));
    state.counters["bytes"] = static_cast<double>(envelope.Save(player).size());
}
BENCHMARK_CAPTURE(SaveWrite, Late, LateSave())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveWrite, Longest, LongestSave())->Unit(benchmark::kMillisecond);

void SaveRead(benchmark::State& state, const PlayerData& player)
{
    const SaveEnvelope envelope = Envelope();
    const std::string text = envelope.Save(player);
    for (auto _ : state)
        benchmark::DoNotOptimize(envelope.Load<PlayerData>(text));
}
BENCHMARK_CAPTURE(SaveRead, Late, LateSave())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveRead, Longest, LongestSave())->Unit(benchmark::kMillisecond);

/// The repair that follows every load and every layer switch, of a save that needs none.
void RepairRecords(benchmark::State& state, PlayerData player)
{
    for (auto _ : state) {
        Repair::TryCatches(player);
        benchmark::DoNotOptimize(player);
    }
}
BENCHMARK_CAPTURE(RepairRecords, Late, LateSave())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepairRecords, Longest, LongestSave())->Unit(benchmark::kMicrosecond);

/// One save of the late game on the real disk, as the autosave writes it, without and with the folder's lock, which
/// looks before every write whether the folder is still the one that it holds.
void SaveToDisk(benchmark::State& state)
{
    std::string folder = std::filesystem::temp_directory_path() / "zendrik-XXXXXX";
    mkdtemp(folder.data());
    std::optional<FolderLock> lock;
    if (state.range(0) != 0)
        lock.emplace(folder);
    PosixFileSystem files(folder, lock ? &*lock : nullptr);
    FakePlatform fakes;
    const std::string text = Envelope().Save(LateSave());
    for (auto _ : state)
        ReplaceFile(files, fakes.log, SavePaths::PlayerDataPath, text);
    lock.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveToDisk)->ArgName("locked")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The title menu's start on the real disk, with the longest save and a full set of backups.
void TitleMenuStart(benchmark::State& state)
{
    std::string folder = std::filesystem::temp_directory_path() / "zendrik-XXXXXX";
    PosixFileSystem files(mkdtemp(folder.data()));
    FakePlatform fakes;
    Application app(fakes.platform);
    app.saveSystem = std::make_unique<SaveSystem>(files, fakes.log, fakes.config);

    const std::string text = Envelope().Save(LongestSave());
    app.saveSystem->SaveText(text, SavePaths::PlayerDataPath);
    for (int i = 0; i < MaxBackups; ++i)
        app.saveSystem->SaveBackup(text);
    app.FinishPendingWork();

    for (auto _ : state) {
        app.LoadScene(Scene::LoadingScreen);
        app.Frame(0);
    }
    state.counters["backups"] = static_cast<double>(app.menu->BackupSaves.size());
    app.FinishPendingWork();
    std::filesystem::remove_all(folder);
}
BENCHMARK(TitleMenuStart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zendrik
