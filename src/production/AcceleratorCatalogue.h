#pragma once

#include "core/Data.h"

#include <string>

namespace zendrik {

enum class AcceleratorFamily { Normal, Booster, Item };
constexpr int AcceleratorFamilyCount = 3;

/// A normal accelerator, and the booster that multiplies it.
enum class AcceleratorId {
    CraftingSpeed, // 0
    ResearchSpeed,
    CraftingCount,
    EnergyProduction,
    CraftingCost,
    Mastery, // 5
    FireGains,
    NormalAccelerators,
    GoldenEffect,
    GoldenGains,
};

/// An item accelerator's id is the tier that feeds it, or one of these two, which golden items feed.
namespace ItemAcceleratorId {
enum : int { GoldenGains = TierCount, GoldenEffect };
}

/// Names one accelerator of any family.
struct AcceleratorRow {
    AcceleratorFamily family = AcceleratorFamily::Normal;
    int ID = 0;

    /// Whether this is that normal accelerator or its booster.
    constexpr bool Is(AcceleratorId id) const { return !IsItem() && ID == static_cast<int>(id); }
    constexpr bool IsItem() const { return family == AcceleratorFamily::Item; }
    constexpr bool IsGolden() const { return IsItem() && ID >= TierCount; }
    bool operator==(const AcceleratorRow&) const = default;
};

constexpr int AcceleratorCount(AcceleratorFamily family)
{
    return Table<int>({NormalAcceleratorCount, BoosterAcceleratorCount, ItemAcceleratorCount})[family];
}

/// The normal accelerators, then the boosters, then the item accelerators.
inline constexpr auto AllAccelerators = [] {
    Array<AcceleratorRow, NormalAcceleratorCount + BoosterAcceleratorCount + ItemAcceleratorCount> rows;
    int next = 0;
    for (AcceleratorFamily family : Enumerate<AcceleratorFamily, AcceleratorFamilyCount>()) {
        for (int id = 0; id < AcceleratorCount(family); ++id)
            rows[next++] = {family, id};
    }
    return rows;
}();

/// For the table entries that no double can hold.
constexpr LargeNumber TenTo(int power)
{
    return LargeNumber::Scientific(1, power);
}

struct AcceleratorPrices {
    /// By layer, in what the accelerator is fed with.
    Array<LargeNumber, LayerCount> unlock;
    /// By layer, in Fire.
    Array<LargeNumber, LayerCount> generator;
};

const AcceleratorPrices& PricesOf(AcceleratorRow row);
std::string AcceleratorName(ContentLayer layer, AcceleratorId id);

} // namespace zendrik
