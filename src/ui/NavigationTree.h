#pragma once

#include "core/Array.h"
#include "core/GlobalData.h"

#include <optional>
#include <string_view>

namespace zendrik {

/// What the content area can show.
enum class Panel {
    None,
    TheMap,
    Research,
    Crafting,
    AcceleratorsNormal,
    AcceleratorsBooster,
    AcceleratorsItems,
    Fire,
    Ice,
    Mastery,
    Prestige,
    TubeAdventure,
    TubeAdventureAutoDeploy,
    FlaskAssemblyJuice,
    FlaskAssemblySamples,
    FlaskAssemblyWarehouse,
    TubeSkilling,
    TubePotions,
    TubeSimulationsSimulators,
    TubeSimulationsPurification,
    TubeSimulationsUpgrades,
    CylinderSpace,
    CylinderChemistry,
    CylinderGreek,
    Lab,
    AFKMode,
    Unlockables,
    Achievements,
    DiamondShopShop,
    DiamondShopUpgrades,
    SettingsSaving,
    SettingsGame,
    SettingsKeybind,
    Guide,
    Socials,
};

/// The entries of the side bar, from top to bottom.
enum class NavEntry {
    TheMap,
    Items,
    Research,
    Crafting,
    Accelerators,
    NormalAccelerators,
    Boosters,
    ItemAccelerators,
    Fire,
    Ice,
    Mastery,
    Prestige,
    Adventure,
    Arena,
    AutoDeploy,
    Assembly,
    Juice,
    Samples,
    Warehouse,
    Skilling,
    Potions,
    Simulations,
    Simulators,
    Purification,
    SimulationUpgrades,
    Space,
    Extras,
    Lab,
    AFK,
    Unlockables,
    Achievements,
    DiamondShop,
    Shop,
    DiamondUpgrades,
    Settings,
    SaveRelated,
    GameRelated,
    Keybinds,
    Guide,
    DailySolitaire,
    Socials,
    SaveAndGoToMenu,
};
constexpr int NavEntryCount = static_cast<int>(NavEntry::SaveAndGoToMenu) + 1;

struct NavigationButton {
    std::string_view label;
    std::optional<NavEntry> parent;
    Panel panel = Panel::None;
    /// Null for the pictures that follow the layer or the research.
    const char* icon = nullptr;
    /// A group's saved open state; null for any other entry.
    bool GlobalData::*expanded = nullptr;
};

extern const Array<NavigationButton, NavEntryCount> NavigationTree;

} // namespace zendrik
