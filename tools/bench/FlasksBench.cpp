#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace zendrik {
namespace {

/// The dark Flasks save, where the dark items and the assembly run, with every crafting slot, accelerator and ice maker
/// at work as well.
struct LateFlasks : HeadlessGame {
    LateFlasks()
    {
        Load("dark-flasks");
        Data& flasks = data();
        flasks.CraftingSlots = MaxCraftingSlots;
        for (int slot = 0; slot < MaxCraftingSlots; ++slot)
            flasks.CraftingSlotID[slot] = slot * TierCount / MaxCraftingSlots;
        flasks.Normal.fill({.Energy = LargeNumber::Scientific(1, 600), .Unlocked = true, .GeneratorUnlocked = true});
        flasks.Booster.fill({.Energy = LargeNumber::Scientific(1, 500), .Unlocked = true, .GeneratorUnlocked = true});
        flasks.Item.fill({.Energy = LargeNumber::Scientific(1, 40), .Unlocked = true, .GeneratorUnlocked = true});
        flasks.BoosterUnlocked = flasks.ItemUnlocked = true;
        flasks.IceMakerUnlocked.fill(true);
        flasks.IceMakerUpgrade.fill(5);
        flasks.Mastering[0] = true;
        Wait(SecondsToSettle);
    }

    static constexpr double SecondsToSettle = 30;
};

void LateFlasksFrame(benchmark::State& state)
{
    LateFlasks flasks;
    for (auto _ : state)
        flasks.Frame();
}
BENCHMARK(LateFlasksFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zendrik
