/*
 * Prices, evaluates and sells the upgrades paid for with singularity shards. Effects and prices
 * follow from the constant table and the saved level, so a purchase changes only the shard balance
 * and that level. Single and bulk purchases both pass through CanBuy, which checks the cap before
 * the price.
 */
#include "adventure/Simulations.h"

#include <algorithm>
#include <climits>

namespace zendrik {

// Rows are looked up by SimulationUpgradeId, so their order must match the enum, whose numbers are
// saved.
constexpr Array<SimulationUpgrade, SimulationUpgradeCount> SimulationUpgrades = Table<SimulationUpgrade>({
    {.name = "1.25x All Fetch Gains", .cost = 20, .costGrowth = 2, .factor = 1.25, .cap = 20},
    {.name = "1.10x All Skill XP", .cost = 100, .costGrowth = 1.75, .factor = 1.1},
    {.name = "1.20x Skill Shard Gains", .cost = 200, .costGrowth = 4, .factor = 1.2, .cap = 30},
    {.name = "1.10x Golden Tube Gains", .cost = 300, .costGrowth = 5, .factor = 1.1, .cap = 20},
    {.name = "1.15x Brew Speed", .cost = 500, .costGrowth = 3, .factor = 1.15},
    {.name = "1.05x Attack Speed", .cost = 1e5, .costGrowth = 1.5, .factor = 1.05},
    {.name = "25.00x Blue Energy Gains", .cost = 1e6, .costGrowth = 10, .factor = 25, .cap = 30},
    {.name = "1.25x Max HP", .cost = 1e7, .costGrowth = 5, .factor = 1.25},
    {.name = "1.05x Mastery XP", .cost = 1e8, .costGrowth = 5, .factor = 1.05, .cap = 20},
    {.name = "1.05x Enemy Spawn Speed", .cost = 1e10, .costGrowth = 2, .factor = 1.05},
    {.name = "+1 Base Kill Count", .cost = 1e20, .costGrowth = 15},
    {.name = "+1 Tube Mastery Slot", .cost = 1e12, .costGrowth = 1'000, .cap = 8},
    {.name = "2.50x Protection", .cost = 5e8, .costGrowth = 1.5, .factor = 2.5, .cap = 30},
    {.name = "Auto Purify is 10x Faster", .cost = 1e25, .costGrowth = 0, .cap = 1},
    {.name = "2.00x Skill Shard Gains", .cost = 1e45, .costGrowth = 10, .factor = 2, .cap = 10},
    {.name = "5.00x Attack & Protection", .cost = 1e48, .costGrowth = 10, .factor = 5, .cap = 10},
    {.name = "5.00x Singularity Shards", .cost = 1e50, .costGrowth = 25, .factor = 5, .cap = 10},
});

namespace {

constexpr int LevelsPerGrowthDoubling = 10;
constexpr int LevelsPerBuyMax = 20;

} // namespace

LargeNumber Simulations::UpgradeEffect(SimulationUpgradeId id) const
{
    const SimulationUpgrade& upgrade = SimulationUpgrades[id];
    const int level = Level(id);
    return effects[id].Get(level, [&] { return upgrade.IsMultiplier() ? Pow(upgrade.factor, level) : level; });
}

LargeNumber Simulations::UpgradeCostMult(SimulationUpgradeId id) const
{
    // The integer division raises the growth in steps: FetchGains grows by 2 through level 9, by 4
    // from level 10 and by 8 from level 20.
    return SimulationUpgrades[id].costGrowth * Pow(2, Level(id) / LevelsPerGrowthDoubling);
}

LargeNumber Simulations::UpgradeCost(SimulationUpgradeId id) const
{
    // The current growth applies to all levels at once, so the price leaps at each doubling:
    // FetchGains costs 20 × 2^9 = 10,240 at level 9, but 20 × 4^10 = 20,971,520 at level 10.
    return costs[id].Get(Level(id), [&] { return SimulationUpgrades[id].cost * Pow(UpgradeCostMult(id), Level(id)); });
}

bool Simulations::IsMaxed(SimulationUpgradeId id) const
{
    const int cap = SimulationUpgrades[id].cap;
    // Upgrades without a cap stop at INT_MAX, which keeps the increment in BuyUpgrade from
    // overflowing.
    return Level(id) >= (cap == SimulationUpgrade::NoCap ? INT_MAX : cap);
}

bool Simulations::CanBuyUpgrade() const
{
    return std::ranges::any_of(AllSimulationUpgrades, [this](SimulationUpgradeId id) { return CanBuy(id); });
}

void Simulations::BuyUpgrade(SimulationUpgradeId id)
{
    if (!CanBuy(id))
        return;
    // The price depends on the level, so it must be paid before the level rises.
    data().SingularityShards -= UpgradeCost(id);
    ++data().SimulationUpgradeLevels[id];
}

void Simulations::BuyMaxUpgrades()
{
    // Upgrades earlier in the enum get the first claim on the shards. Once one is unaffordable or
    // maxed, its remaining rounds do nothing.
    for (SimulationUpgradeId id : AllSimulationUpgrades) {
        for (int bought = 0; bought < LevelsPerBuyMax; ++bought)
            BuyUpgrade(id);
    }
}

} // namespace zendrik
