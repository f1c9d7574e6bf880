/*
 * Holds the colours, names and icon paths shown for items and layers. The tables carry no keys: a
 * tier or a `ContentLayer` is the row number, so the order of the rows is their meaning. The
 * functions join a sheet and an index into a picture name.
 */
#pragma once

#include "core/Array.h"
#include "core/Color.h"
#include "core/Items.h"

#include <string>

namespace zendrik {

/// The nine tiers, then golden (`ItemPicture::Golden`).
constexpr auto ItemColors = Table<Color>({
    {1, 0, 0},
    {1, 0.62F, 0.26F},
    {1, 0.95F, 0.18F},
    {0.18F, 1, 0.2F},
    {0, 0.75F, 1},
    {182 / 255.F, 116 / 255.F, 226 / 255.F},
    {1, 6 / 255.F, 194 / 255.F},
    {1, 1, 1},
    {0, 0, 0},
    {0.93F, 0.72F, 0.08F},
});

// One name for each of the nine tiers and none for golden, so a golden index must not come here.
constexpr auto ItemNames =
    Table<const char*>({"Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Pink", "White", "Black"});

struct LayerLook {
    Color energyLight;
    Color energyDark;
    const char* energyIcon;
    const char* itemSheet;
};

constexpr auto LayerLooks = Table<LayerLook>({
    {.energyLight = {0.68F, 1, 0},
     .energyDark = {0.45F, 0.66F, 0},
     .energyIcon = "energy/0",
     .itemSheet = "flasksheet"},
    {.energyLight = {0, 0.82F, 1},
     .energyDark = {0, 0.45F, 0.66F},
     .energyIcon = "blueenergy/0",
     .itemSheet = "tubesheet"},
    {.energyLight = {1, 0, 0}, .energyDark = {0.5F, 0, 0}, .energyIcon = "redenergy/0", .itemSheet = "cylindersheet"},
});

/// A picture is named by its path below assets/sprites, without the ending.
inline std::string SheetPicture(const char* sheet, int index)
{
    return std::string(sheet) + '/' + std::to_string(index);
}

/// `picture` is a tier or an `ItemPicture`.
inline std::string ItemIcon(ContentLayer layer, int picture)
{
    // Tier 3 in the first layer gives "flasksheet/3".
    return SheetPicture(LayerLooks[layer].itemSheet, picture);
}

} // namespace zendrik
