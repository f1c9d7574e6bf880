/*
 * Holds the names and Ice prices of the ice upgrades, and the order in which each layer lists
 * them. Each table has one row per enumerator of its enum, so a row's position is its ID and must
 * move together with the enumerator. The static_assert catches a missing row, but not two swapped
 * ones. KindOf looks up one entry, and IceUpgradesOf hands out lists that join the shared upgrades
 * with the layer's own.
 */
#include "layers/IceUpgradeTable.h"

#include "core/Data.h"

namespace zendrik {
namespace {

// clang-format off
constexpr auto NormalKinds = Table<IceUpgradeKind>({
    {.name = "10x Research Speed",                                .flasks = 1e3,  .tubes = 1e3},
    {.name = "Auto Unlock Accelerators",                          .flasks = 1e5,  .tubes = 1e5},
    {.name = "Autobuy Accelerator Generators",                    .flasks = 1e6,  .tubes = 1e6},
    {.name = "Autobuy Fire Upgrades (Excludes Ice)",              .flasks = 1e8,  .tubes = 1e8},
    {.name = "Ice {layer} Energy Boost now works in Freeze Mode", .flasks = 1e16, .tubes = 1e15},
    {.name = "Prestige Cooldown: 60s => 5s",                      .flasks = 1e4,  .tubes = 1e4},
    {.name = "Automatically Assign Mastery. Order: Red => Black", .flasks = 1e20, .tubes = 1e18},
});

// These rows leave `tubes` at 0, but Ice::Buyable never charges that, because HasRow turns the
// upgrades down on the other layers.
constexpr auto FlaskKinds = Table<IceUpgradeKind>({
    {.name = "Auto Upgrade Assembly Juice Producers",                                .flasks = 1e9},
    {.name = "Auto Assign Mastery Flasks in Assembly Juice",                         .flasks = 1e10},
    {.name = "Auto Unlock Automation in Assembly Samples",                           .flasks = 1e11},
    {.name = "Golden Flasks Boost Assembly Warehouse",                               .flasks = 1e15},
    {.name = "Automated Sample Processing now contributes to the Processing Charge", .flasks = 1e20},
    {.name = "Automatically activate the Process Charge when available",             .flasks = 1e22},
});

// The two "10x Kill Count" rows are separate purchases: KillCount at index 0 for 1e4, and
// KillCountAgain at index 9 for 1e13.
constexpr auto TubeKinds = Table<IceUpgradeKind>({
    {.name = "10x Kill Count",                                                         .tubes = 1e4},
    {.name = "Keep Skills Unlocked",                                                   .tubes = 1e5},
    {.name = "All Skills automatically gain 1.00% of current Skill Shards per second", .tubes = 1e7},
    {.name = "Auto Upgrade and Unlock Auto Deploy",                                    .tubes = 1e9},
    {.name = "Auto Upgrade Simulators, doesn't spend fragments",                       .tubes = 1e10},
    {.name = "10x Crafting Speed",                                                     .tubes = 1e4},
    {.name = "Freeze Mode starts with 5,000 {energy}",                                 .tubes = 1e5},
    {.name = "All Skills (unlocked) start with 25 levels.",                            .tubes = 1e11},
    {.name = "4.00x Attack Speed (TILL BUBBLE FACTORY IS UNLOCKED!)",                  .tubes = 1e12},
    {.name = "10x Kill Count",                                                         .tubes = 1e13},
    {.name = "Highest Stages no longer reset when entering Freeze Mode",               .tubes = 1e14},
    {.name = "10.00x Simulation Fragments",                                            .tubes = 5e15},
    {.name = "10.00x Fire Tubes",                                                      .tubes = 1e16},
});
// clang-format on

static_assert(NormalKinds.Length == NormalIceUpgradeCount && FlaskKinds.Length == FlaskIceUpgradeCount
              && TubeKinds.Length == TubeIceUpgradeCount);

// The shared upgrades come first, in row order rather than enum order: PrestigeCooldown leads
// although its ID is 5. Reordering them here moves rows only, while reordering the enum would also
// shift the table entries and the flags it indexes.
std::vector<IceUpgrade> NormalUpgradesAnd(const auto& unique)
{
    using enum IceUpgradeId;
    std::vector<IceUpgrade> upgrades{PrestigeCooldown,  ResearchSpeed,       AutoUnlockAccelerators,
                                     AutobuyGenerators, AutobuyFireUpgrades, EnergyBoostInFreezeMode,
                                     AutoAssignMastery};
    upgrades.insert(upgrades.end(), unique.begin(), unique.end());
    return upgrades;
}

} // namespace

// The ID alone is ambiguous, since 0 is ResearchSpeed, AutoUpgradeJuice and KillCount at once;
// `uniqueTo` tells them apart.
const IceUpgradeKind& KindOf(IceUpgrade upgrade)
{
    return UpgradeEntry(upgrade, NormalKinds, FlaskKinds, TubeKinds);
}

const std::vector<IceUpgrade>& IceUpgradesOf(ContentLayer layer)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Flasks gets 7 + 6 rows, Tubes 7 + 13, and Cylinders an empty list, in which
    // Ice::CanBuy finds nothing.
    static const Array<std::vector<IceUpgrade>, LayerCount> Upgrades{
        NormalUpgradesAnd(Enumerate<FlaskIceUpgrade, FlaskIceUpgradeCount>()),
        NormalUpgradesAnd(Enumerate<TubeIceUpgrade, TubeIceUpgradeCount>()),
        std::vector<IceUpgrade>{},
    };
    return Upgrades[layer];
}

} // namespace zendrik
