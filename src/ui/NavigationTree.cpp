/*
 * Holds the side bar as one constant table, a row for each entry, which the navigation code reads
 * to decide what a press does, what text describes the place and which entry is selected. A row
 * with `expanded` is a group that opens and closes; a row with a panel leads to a screen. Daily
 * Solitaire and the menu entry have neither, and Navigation::Go handles them by name. Parents tie
 * the rows into a tree, and a lookup finds an entry by its parent and label.
 */
#include "ui/NavigationTree.h"

namespace zendrik {

using enum NavEntry;

// Rows are indexed by NavEntry, so they must stand in the order of that enum: row 0 is The Map,
// row 5 is Normal under Accelerators. A row added here but not there would shift the rows after it
// away from their entries. No row has both a panel and `expanded`, as Go tests `expanded` first
// and would not open the panel. No panel appears twice, or IsSelected would mark two rows. The
// header's `extern` gives the table external linkage, which `constexpr` alone would not.
constexpr Array<NavigationButton, NavEntryCount> NavigationTree = Table<NavigationButton>({
    {.label = "The Map", .panel = Panel::TheMap, .icon = "icons/map"},
    {.label = "Items", .expanded = &GlobalData::Navigation_ItemExpanded},
    {.label = "Research", .parent = Items, .panel = Panel::Research},
    {.label = "Crafting", .parent = Items, .panel = Panel::Crafting},
    {.label = "Accelerators",
     .parent = Items,
     .icon = "icons/accelerators",
     .expanded = &GlobalData::Navigation_ItemAcceleratorsExpanded},
    {.label = "Normal", .parent = Accelerators, .panel = Panel::AcceleratorsNormal, .icon = "icons/accelerators"},
    {.label = "Boosters", .parent = Accelerators, .panel = Panel::AcceleratorsBooster, .icon = "icons/accelerators"},
    {.label = "Items", .parent = Accelerators, .panel = Panel::AcceleratorsItems, .icon = "icons/accelerators"},
    {.label = "Fire", .parent = Items, .panel = Panel::Fire},
    {.label = "Ice", .parent = Items, .panel = Panel::Ice},
    {.label = "Mastery", .parent = Items, .panel = Panel::Mastery},
    {.label = "Prestige", .parent = Items, .panel = Panel::Prestige},
    {.label = "Adventure", .icon = "icons/adventure", .expanded = &GlobalData::Navigation_AdventureExpanded},
    {.label = "Arena", .parent = Adventure, .panel = Panel::TubeAdventure, .icon = "icons/arena"},
    {.label = "Auto Deploy", .parent = Adventure, .panel = Panel::TubeAdventureAutoDeploy, .icon = "icons/autodeploy"},
    {.label = "Assembly", .icon = "icons/assembly", .expanded = &GlobalData::Navigation_AssemblyExpanded},
    {.label = "Juice", .parent = Assembly, .panel = Panel::FlaskAssemblyJuice, .icon = "icons/juice"},
    {.label = "Samples", .parent = Assembly, .panel = Panel::FlaskAssemblySamples, .icon = "icons/samples"},
    {.label = "Warehouse", .parent = Assembly, .panel = Panel::FlaskAssemblyWarehouse, .icon = "icons/warehouse"},
    {.label = "Skilling", .panel = Panel::TubeSkilling, .icon = "icons/skilling"},
    {.label = "Potions", .panel = Panel::TubePotions, .icon = "icons/potions"},
    {.label = "Simulations", .icon = "icons/simulations", .expanded = &GlobalData::Navigation_SimulationsExpanded},
    {.label = "Simulators",
     .parent = Simulations,
     .panel = Panel::TubeSimulationsSimulators,
     .icon = "icons/simulators"},
    {.label = "Purification",
     .parent = Simulations,
     .panel = Panel::TubeSimulationsPurification,
     .icon = "icons/purification"},
    {.label = "Upgrades", .parent = Simulations, .panel = Panel::TubeSimulationsUpgrades, .icon = "icons/upgrades"},
    {.label = "Space", .panel = Panel::CylinderSpace, .icon = "icons/space"},
    {.label = "Extras", .icon = "icons/extras", .expanded = &GlobalData::Navigation_ExtrasExpanded},
    {.label = "Lab", .parent = Extras, .panel = Panel::Lab},
    {.label = "AFK", .parent = Extras, .panel = Panel::AFKMode},
    {.label = "Unlockables", .parent = Extras, .panel = Panel::Unlockables, .icon = "icons/unlockables"},
    {.label = "Achievements", .parent = Extras, .panel = Panel::Achievements, .icon = "icons/achievements"},
    {.label = "Diamond Shop",
     .parent = Extras,
     .icon = "icons/diamondshop",
     .expanded = &GlobalData::Navigation_DiamondShopExpanded},
    {.label = "Shop", .parent = DiamondShop, .panel = Panel::DiamondShopShop, .icon = "icons/diamondshop"},
    {.label = "Upgrades", .parent = DiamondShop, .panel = Panel::DiamondShopUpgrades, .icon = "icons/diamondshop"},
    {.label = "Settings",
     .parent = Extras,
     .icon = "icons/settings",
     .expanded = &GlobalData::Navigation_SettingsExpanded},
    {.label = "Save Related", .parent = Settings, .panel = Panel::SettingsSaving, .icon = "icons/settings"},
    {.label = "Game Related", .parent = Settings, .panel = Panel::SettingsGame, .icon = "icons/settings"},
    {.label = "Keybinds", .parent = Settings, .panel = Panel::SettingsKeybind, .icon = "icons/settings"},
    {.label = "Guide", .parent = Extras, .panel = Panel::Guide, .icon = "icons/guide"},
    {.label = "Daily Solitaire", .parent = Extras, .icon = "icons/solitaire"},
    {.label = "Socials", .parent = Extras, .panel = Panel::Socials, .icon = "icons/socials"},
    {.label = "Save and go to Menu", .icon = "icons/menu"},
});

// Labels repeat, so the parent is part of the key: "Items" with no parent finds the top group, and
// "Items" under Accelerators finds ItemAccelerators. Two empty parents compare equal, which is how
// top-level entries are found. The label must match exactly, and the result is empty when no row
// fits.
std::optional<NavEntry> FindEntry(std::optional<NavEntry> parent, std::string_view label)
{
    for (const NavEntry entry : Enumerate<NavEntry, NavEntryCount>()) {
        if (NavigationTree[entry].parent == parent && NavigationTree[entry].label == label)
            return entry;
    }
    return std::nullopt;
}

} // namespace zendrik
