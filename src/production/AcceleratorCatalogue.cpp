/*
 * Holds the unlock and generator prices of all accelerators, and the names of the normal ones and
 * their boosters. `PricesOf` picks a table by family and a row by ID, and the caller then picks
 * the layer within `unlock` or `generator`. Rows are matched by position alone, so their order
 * must follow the IDs, and a new accelerator needs its row at the same place in each table of its
 * kind.
 */
#include "production/AcceleratorCatalogue.h"

#include "core/Strings.h"

#include <fmt/format.h>

namespace zendrik {
namespace {

// Rows follow `AcceleratorId`. A row's two lists are in different currencies, so its unlock price
// says nothing about how its generator price compares.
constexpr auto NormalPrices = Table<AcceleratorPrices>({
    {.unlock = {1e3, 1e3, 1e3}, .generator = {5, 5, 5}},                // Crafting speed
    {.unlock = {1e7, 1e7, 1e7}, .generator = {25, 25, 25}},             // Research speed
    {.unlock = {1e8, 1e8, 1e8}, .generator = {50, 50, 50}},             // Crafting count
    {.unlock = {1e15, 1e10, 1e10}, .generator = {100, 100, 100}},       // Energy production
    {.unlock = {1e20, 1e20, 1e20}, .generator = {2500, 1e5, 1e5}},      // Crafting cost
    {.unlock = {1e25, 1e25, 1e25}, .generator = {1e4, 1e6, 1e6}},       // Mastery
    {.unlock = {1e35, 1e35, 1e35}, .generator = {1e6, 1e7, 1e7}},       // Fire gains
    {.unlock = {1e90, 1e75, 1e75}, .generator = {5e9, 1e12, 1e12}},     // Normal accelerators
    {.unlock = {1e150, 1e175, 1e150}, .generator = {5e10, 1e18, 1e18}}, // Golden effect
    {.unlock = {1e300, 1e250, 1e250}, .generator = {1e18, 1e21, 1e25}}, // Golden gains
});

// Also in `AcceleratorId` order, so a booster shares its row number with the accelerator it
// multiplies. A double ends near 1.8e308, which is why 1e210 can stand as a literal while the next
// layer's price needs `TenTo(600)`.
constexpr auto BoosterPrices = Table<AcceleratorPrices>({
    {.unlock = {1e30, 1e35, 1e35}, .generator = {1e4, 1e8, 1e8}},                        // Crafting speed
    {.unlock = {1e50, 1e40, 1e40}, .generator = {1e6, 1e9, 1e9}},                        // Research speed
    {.unlock = {1e55, 1e60, 1e60}, .generator = {1e8, 1e10, 1e10}},                      // Crafting count
    {.unlock = {1e75, 1e100, 1e100}, .generator = {1e9, 1e14, 1e14}},                    // Energy production
    {.unlock = {1e100, 1e125, 1e125}, .generator = {1e10, 1e15, 1e15}},                  // Crafting cost
    {.unlock = {1e125, 1e200, 1e200}, .generator = {1e11, 1e19, 1e19}},                  // Mastery
    {.unlock = {1e150, TenTo(350), TenTo(350)}, .generator = {1e12, 1e25, 1e25}},        // Fire gains
    {.unlock = {1e210, TenTo(600), TenTo(500)}, .generator = {1e13, 1e30, 1e30}},        // Normal accelerators
    {.unlock = {TenTo(500), TenTo(750), TenTo(750)}, .generator = {1e23, 1e33, 1e33}},   // Golden effect
    {.unlock = {TenTo(700), TenTo(1000), TenTo(1000)}, .generator = {1e25, 1e40, 1e40}}, // Golden gains
});

// Rows follow the tiers and then `ItemAcceleratorId`, where golden gains come before golden
// effect. The two tables above have them the other way round.
constexpr auto ItemPrices = Table<AcceleratorPrices>({
    {.unlock = {1e14, 1e30, 1e30}, .generator = {5e9, 1e20, 1e20}},  // Red
    {.unlock = {1e15, 1e32, 1e32}, .generator = {1e10, 1e21, 1e22}}, // Orange
    {.unlock = {1e16, 1e34, 1e34}, .generator = {5e11, 1e24, 1e24}}, // Yellow
    {.unlock = {1e17, 1e36, 1e36}, .generator = {1e13, 1e26, 1e26}}, // Green
    {.unlock = {1e18, 1e38, 1e38}, .generator = {1e15, 1e28, 1e28}}, // Blue
    {.unlock = {1e19, 1e40, 1e40}, .generator = {1e20, 1e30, 1e30}}, // Purple
    {.unlock = {1e18, 1e42, 1e42}, .generator = {1e24, 1e32, 1e32}}, // Pink
    {.unlock = {1e25, 1e44, 1e44}, .generator = {1e27, 1e34, 1e34}}, // White
    {.unlock = {1e30, 1e30, 1e30}, .generator = {1e28, 1e40, 1e40}}, // Black
    {.unlock = {1e16, 1e20, 1e20}, .generator = {1e24, 1e32, 1e32}}, // Golden gains
    {.unlock = {1e30, 1e25, 1e25}, .generator = {1e28, 1e35, 1e35}}, // Golden effect
});

/// {0} is the layer's item, {1} its plural.
constexpr auto Names = Table<const char*>({
    "Crafting Speed",
    "Research Speed",
    "Crafting Count",
    "Energy Production",
    "Crafting Cost",
    "Mastery",
    "Fire {0} Gains",
    "Normal Accelerators",
    "Golden {0} Effect ({1} Only)",
    "Golden {0} Gains",
});

} // namespace

const AcceleratorPrices& PricesOf(AcceleratorRow row)
{
    // Items must be split off first, because the line below treats whatever is not normal as a
    // booster. Item IDs also run to 10, past the last booster row, 9. The reference points into a
    // constant table and stays valid for the whole run.
    if (row.IsItem())
        return ItemPrices[row.ID];
    return row.family == AcceleratorFamily::Normal ? NormalPrices[row.ID] : BoosterPrices[row.ID];
}

std::string AcceleratorName(ContentLayer layer, AcceleratorId id)
{
    // The general pattern would add the "Only" note in brackets, which this layer's name goes
    // without.
    if (layer == ContentLayer::Tubes && id == AcceleratorId::GoldenEffect)
        return "Golden Tube Effect";
    // The pattern is looked up at run time, so `fmt::runtime` is needed and a malformed
    // placeholder would throw here instead of failing to compile. Names without placeholders
    // simply ignore both arguments.
    return fmt::format(fmt::runtime(Names[id]), Strings::LayerNameSingular(layer), Strings::LayerName(layer));
}

} // namespace zendrik
