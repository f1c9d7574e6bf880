#include "production/Crafting.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace zendrik {
namespace {

/// The slots take turns over all nine tiers, and every one crafts as a flow, which is the dearest way.
void CraftingStep(benchmark::State& state)
{
    HeadlessGame headless;
    Data& data = headless.data();
    data.CurrentResearch = data.HighestResearch = TierCount;
    data.CraftingSlots = static_cast<int>(state.range(0));
    for (int slot = 0; slot < data.CraftingSlots; ++slot)
        data.CraftingSlotID[slot] = slot % TierCount;
    data.GoldenItems = 1e40;
    data.Mastering.fill(true);
    data.Normal.fill({.Energy = 1e100, .Unlocked = true});
    data.Booster.fill({.Energy = 1e100, .Unlocked = true});
    data.Item.fill({.Energy = 1e50, .Unlocked = true});
    headless.game.GameDeltaTime = HeadlessGame::FrameSeconds;

    // Stocks that last the run, yet are not so large that a frame's work is lost in their rounding.
    Crafting& crafting = headless.game.crafting;
    for (int tier = 0; tier < TierCount; ++tier)
        crafting.Input(tier) = crafting.UsageProduction(tier) * 1e7;
    if (crafting.CraftingTime(ItemTier::Black) >= 0.1)
        state.SkipWithError("The slowest item is not crafted as a flow.");

    for (auto _ : state)
        crafting.Update();
}
BENCHMARK(CraftingStep)->ArgName("slots")->Arg(TierCount)->Arg(MaxCraftingSlots);

} // namespace
} // namespace zendrik
