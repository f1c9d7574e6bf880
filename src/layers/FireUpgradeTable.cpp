/*
 * Holds the fixed data of the fire upgrades and works out what a level costs. An upgrade is found
 * by its id in one of three tables: the normal one, the Flasks' or the Tubes'. `PriceOf` asks
 * `CurveOf` for a base and a multiplier, which come from the table except where a layer has
 * special prices, and applies the level to them. `FireUpgradesOf` lists what a layer offers, in
 * the order in which bulk and automatic buying go through it.
 */
#include "layers/FireUpgradeTable.h"

namespace zendrik {
namespace {

using enum FireUpgrade::Type;
using Price = FireUpgradeKind::Price;
// This is the highest level that can be saved, so even an upgrade without a limit has a bound at
// which it counts as maxed.
constexpr int Unlimited = FireUpgradeKind::Unlimited;

// clang-format off
constexpr auto NormalKinds = Table<FireUpgradeKind>({
    {.name = "Unlock Accelerator Generators (Found in Accelerators)",
     .flasks = {0},         .tubes = {0},       .cylinders = {0}},
    {.name = "Increase how much Accelerator Generators get:",
     .flasks = {5, 1.5},    .tubes = {5, 1.5},  .cylinders = {5, 1.5},  .limit = Unlimited, .type = Percent},
    {.name = "Unlock Crafting Slots Autobuyer (Found in Crafting)",
     .flasks = {5},         .tubes = {5},       .cylinders = {5}},
    {.name = "Unlock Auto Crafting Slot Autobuyer (Found in Crafting)",
     .flasks = {250},       .tubes = {25},      .cylinders = {25}},
    {.name = "Unlock Crafting Change All",
     .flasks = {100},       .tubes = {100},     .cylinders = {100}},
    {.name = "Unlock Crafting Presets",
     .flasks = {1000},      .tubes = {1000},    .cylinders = {1e8}},
    {.name = "Auto Research: ",
     .flasks = {25, 15},    .tubes = {5, 250},  .cylinders = {5, 150},  .limit = TierCount, .type = Misc},
    {.name = "1.5x {golden} Gains",
     .flasks = {3000, 2},   .tubes = {25, 5},   .cylinders = {25, 5},   .limit = Unlimited, .type = Boost, .base = 1.5},
    {.name = "{base:.1f}x {fire} Gains",
     .flasks = {2500, 4},   .tubes = {250, 25}, .cylinders = {250, 25}, .limit = Unlimited, .type = Boost, .base = 5},
    {.name = "Accelerators remain unlocked on Prestige",
     .flasks = {6666},      .tubes = {10'000},  .cylinders = {10'000}},
    {.name = "Gain {golden} per second based on what you can prestige for:",
     .flasks = {1e10, 5},   .tubes = {1e20, 5}, .cylinders = {1e20, 5}, .limit = 10, .type = Percent, .base = 0},
    {.name = "Gain {achievement} more{golden} per completed Achievement",
     .flasks = {1e12},      .tubes = {1e12},    .cylinders = {1e12}},
    {.name = "Unlock Auto Prestige that only resets research and crafting (it does not work offline).",
     .flasks = {1e8},       .tubes = {1e8},     .cylinders = {1e15}},
    {.name = "Crafting slots don't reset on Freeze Mode/Ice Age",
     .flasks = {1e85},      .tubes = {1e85},    .cylinders = {1e85}},
    {.name = "Mastery doesn't reset on Freeze Mode/Ice Age",
     .flasks = {1e90},      .tubes = {1e90},    .cylinders = {1e90}},
    {.name = "Ice Age timer increments outside of Ice Age",
     .flasks = {1e130},     .tubes = {1e130},   .cylinders = {1e130}},
});

// Rows follow `FlaskFireUpgrade`; a new id needs its row at the same place, and the assertion
// below checks only the number of rows. Prices for other layers stay at 0, so these upgrades must
// be priced for the Flasks alone. The mastery exponent starts at 1 and reaches 1.2 after 20 levels
// of 0.01.
constexpr auto FlaskKinds = Table<FireUpgradeKind>({
    {.name = "2x More Fire Flasks (Wow, again!)",
     .flasks = {2.5e11, 25}, .limit = Unlimited, .type = Boost, .base = 2},
    {.name = "Gain more energy based on total Fire Flasks earned (Math: x^1.1) kinda OP lol",
     .flasks = {1e12}},
    {.name = "Increase exponent of Mastery Effect",
     .flasks = {1e20, 1.75}, .limit = 20, .type = Constant, .step = 0.01},
    {.name = "+1 Mastery Slot",
     .flasks = {1e9, 100},   .limit = 8,  .type = Misc},
});

// Rows follow `TubeFireUpgrade`, with prices for the Tubes alone. A price without a multiplier
// stays flat, which suits the upgrades with the default limit of 1. At its limit of 70 levels, the
// accelerator effect is 1.01^70, about 2.007.
constexpr auto TubeKinds = Table<FireUpgradeKind>({
    {.name = "Gain more Blue Energy based on total Fire Tubes earned (Math: x^1.1)",
     .tubes = {1e27}},
    {.name = "1.01x Regeneration",
     .tubes = {5, 2},    .limit = 25, .type = Boost, .base = 1.01},
    {.name = R"(On Tube Prestige, start with: 10,000<sprite="blueenergy" index=0>.)",
     .tubes = {1000}},
    {.name = "1.01x Normal Accelerator Effect (Except Crafting Cost)",
     .tubes = {5, 2.75}, .limit = 70, .type = Boost, .base = 1.01},
    {.name = "Increase exponent of Mastery Effect",
     .tubes = {1e50, 3}, .limit = Unlimited, .type = Constant, .step = 0.1},
    {.name = "Ice Flask (NOT TUBES) Makers faster based on how long you've been in Flask Freeze Mode",
     .tubes = {1e55}},
    {.name = "Ice Flask (NOT TUBES) Makers faster based on your current Flask Runtime!",
     .tubes = {1e60}},
    {.name = "Ice Flask (NOT TUBES) Makers faster based on your overall Active Playtime!",
     .tubes = {1e75}},
    {.name = "Simulators don't reset on Freeze Mode/Ice Age",
     .tubes = {1e100}},
});
// clang-format on

static_assert(NormalKinds.Length == NormalFireUpgradeCount && FlaskKinds.Length == FlaskFireUpgradeCount
              && TubeKinds.Length == TubeFireUpgradeCount);

/// Where the prices of Flasks and Tubes leave their curves.
struct PriceBreaks {
    /// Auto research from Purple on; there is nothing to pay for after Black.
    Array<double, TierCount - ItemTier::Purple> lateAutoResearch;
    // The first level that is priced with `LateGoldenGainsMult`.
    int lateGoldenGainsLevel;
};
// Flasks, then Tubes. Cylinders have no row, so they must be dealt with before this is indexed.
constexpr auto Breaks = Table<PriceBreaks>({
    {.lateAutoResearch = {2e8, 5e10, 1e19, 1e24}, .lateGoldenGainsLevel = 35},
    {.lateAutoResearch = {1e16, 1e20, 1e25, 1e38}, .lateGoldenGainsLevel = 60},
});
// Applies to the whole level, not just to the levels after the break. The Flasks' price leaps from
// about 5.2e13 at level 34 to 3.5e24 at level 35, while the Tubes' falls from about 4.3e42 at
// level 59 to 3.3e37 at level 60.
constexpr double LateGoldenGainsMult = 4;

// The base and multiplier that hold at this one level. They may differ from level to level, so
// prices cannot be summed as a single geometric series.
Price CurveOf(FireUpgrade upgrade, ContentLayer layer, int level)
{
    const FireUpgradeKind& kind = KindOf(upgrade);
    if (layer == ContentLayer::Cylinders)
        return kind.cylinders;

    const Price price = layer == ContentLayer::Flasks ? kind.flasks : kind.tubes;
    // Only the base is set, so the multiplier stays 1 and the listed number is the full price. At
    // `TierCount` the upgrade is maxed and the array has ended, hence the 0.
    if (upgrade == FireUpgradeId::AutoResearch && level >= ItemTier::Purple)
        return {level < TierCount ? Breaks[layer].lateAutoResearch[level - ItemTier::Purple] : 0};
    if (upgrade == FireUpgradeId::GoldenGains && level >= Breaks[layer].lateGoldenGainsLevel)
        return {price.base, LateGoldenGainsMult};
    // The multiplier itself rises with the level: 2,500, then 2,500 × 5 = 12,500, then 2,500 × 6²
    // = 90,000.
    if (upgrade == FireUpgradeId::FireGains && layer == ContentLayer::Flasks)
        return {price.base, price.mult + level};
    return price;
}

std::vector<FireUpgrade> NormalUpgradesAnd(const auto& unique)
{
    constexpr auto Normal = Enumerate<FireUpgradeId, NormalFireUpgradeCount>();
    std::vector<FireUpgrade> upgrades(Normal.begin(), Normal.end());
    // Ids of a layer's own enum become `FireUpgrade` values here, and their constructors record
    // the layer they are unique to.
    upgrades.insert(upgrades.end(), unique.begin(), unique.end());
    return upgrades;
}

} // namespace

const FireUpgradeKind& KindOf(FireUpgrade upgrade)
{
    // `Fire::SavedLevel` passes its arrays in this same order, so an upgrade's row and its saved
    // level are found alike.
    return UpgradeEntry(upgrade, NormalKinds, FlaskKinds, TubeKinds);
}

LargeNumber PriceOf(FireUpgrade upgrade, ContentLayer layer, int level)
{
    const Price price = CurveOf(upgrade, layer, level);
    // `level` is the number already owned: golden gains for the Flasks cost 3,000 × 2³ = 24,000 at
    // level 3. One-time and listed prices have a multiplier of 1 and skip the power.
    return price.mult == 1 ? price.base : price.base * Pow(price.mult, level);
}

const std::vector<FireUpgrade>& FireUpgradesOf(ContentLayer layer)
{
    // Built on the first call and kept, so the returned reference stays valid. Cylinders have no
    // upgrades of their own and get the normal ones alone.
    static const Array<std::vector<FireUpgrade>, LayerCount> Upgrades{
        NormalUpgradesAnd(Enumerate<FlaskFireUpgrade, FlaskFireUpgradeCount>()),
        NormalUpgradesAnd(Enumerate<TubeFireUpgrade, TubeFireUpgradeCount>()),
        NormalUpgradesAnd(std::vector<FireUpgrade>{}),
    };
    return Upgrades[layer];
}

} // namespace zendrik
