/*
 * Turns a press on a side-bar entry into a change of screen, an opened or closed group, or an
 * action such as saving and leaving. A press is noted first, for the way back from AFK and for the
 * entry's dot, and then goes through Go, which reads the entry's table row to choose what to do.
 * For a screen, Open sets the panel, the location text and the tutorial step before it does the
 * work special to that screen.
 */
#include "ui/Navigation.h"

#include "adventure/Adventure.h"
#include "app/Application.h"
#include "core/Strings.h"
#include "layers/Dark.h"
#include "layers/Fire.h"
#include "persistence/SaveManager.h"
#include "progression/TutorialSteps.h"
#include "ui/Settings.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

/// The steps of the Flasks tutorial that end when the player opens a screen.
struct AwaitedScreen {
    int step;
    NavEntry entry;
};

constexpr auto AwaitedScreens = Table<AwaitedScreen>({
    {.step = FlasksStep::OpenCrafting, .entry = NavEntry::Crafting},
    {.step = FlasksStep::OpenAccelerators, .entry = NavEntry::NormalAccelerators},
    {.step = FlasksStep::ReturnToCrafting, .entry = NavEntry::Crafting},
    {.step = FlasksStep::ChooseOrange, .entry = NavEntry::Research},
});

} // namespace

void Navigation::StartNavigation()
{
    ++timesStarted;
    activated = {};
    green = {};
    GoAdventure(AdventureTab::Army);
    Press(NavEntry::Research);
}

void Navigation::GoAdventure(AdventureTab tab)
{
    adventureTab = tab;
    game.adventure.zones.ClearNewZone();
}

void Navigation::Press(NavEntry entry)
{
    // Only a screen is somewhere to come back to from the AFK panel.
    if (entry != NavEntry::AFK && NavigationTree[entry].panel != Panel::None)
        previousScreen = entry;
    activated[entry] = false;
    Go(entry);
}

void Navigation::Go(NavEntry entry)
{
    if (entry == NavEntry::Settings)
        globalData().ShowPremiumSaveSettings = false;

    // A group has no panel of its own, so its press flips the saved flag and leaves the shown
    // screen as it is.
    if (const auto expanded = NavigationTree[entry].expanded) {
        globalData().*expanded = !(globalData().*expanded);
    } else if (entry == NavEntry::DailySolitaire) {
        ToggleSolitiareConfirm();
    } else if (entry == NavEntry::SaveAndGoToMenu) {
        Show(Panel::None);
        game.settings.ReturnToMenu();
    } else {
        Open(entry);
    }
    // Runs after the panel has changed, so entering AFK turns the low rate on and the next screen
    // turns it off.
    if (entry != NavEntry::DailySolitaire)
        game.SetLowPowerFrameRate(IsShown(Panel::AFKMode));
}

void Navigation::Open(NavEntry entry)
{
    Show(NavigationTree[entry].panel);
    SetLocation(entry);
    AdvanceTutorial(entry);
    if (entry == NavEntry::Fire)
        game.fire.UpdateFireUpgradeUI();
    if (entry == NavEntry::TheMap)
        game.dark.HideContentPanels();
    if (entry == NavEntry::Arena) {
        data().ZonesUnlocked.front() = true;
        game.adventure.ClearDamageList();
    }
}

// Research gives "Flasks: Research", since its group is Items, while Juice gives "Flasks: Assembly
// - Juice". The map and the Diamond Shop pages leave the previous text standing.
void Navigation::SetLocation(NavEntry entry)
{
    const std::string_view label = NavigationTree[entry].label;
    const std::optional<NavEntry> parent = NavigationTree[entry].parent;
    const std::string layerName = Strings::LayerName(layer());

    if (entry == NavEntry::TheMap || parent == NavEntry::DiamondShop)
        return;
    // Guide sits under Extras, so it has to be tested before the branch that takes that group's
    // entries.
    if (entry == NavEntry::Guide)
        location = "Getting some in-game assistance :)";
    else if (parent == NavEntry::Settings)
        location = layerName + ": Settings";
    else if (!parent || parent == NavEntry::Items || parent == NavEntry::Extras)
        location = fmt::format("{}: {}", layerName, label);
    else
        location = fmt::format("{}: {} - {}", layerName, NavigationTree[*parent].label, label);
}

void Navigation::AdvanceTutorial(NavEntry opened)
{
    if (layer() != ContentLayer::Flasks)
        return;
    for (const auto& [step, entry] : AwaitedScreens) {
        if (data().tutorial == step && opened == entry)
            ++data().tutorial;
    }
}

void Navigation::GoToSolitaire()
{
    constexpr double CloudSaveCooldown = 80;
    constexpr double SecondsToSave = 1;

    solitaireConfirmShown = false;
    game.saveManager.SaveBeforeLeaving(CloudSaveCooldown);
    game.app.scheduler.After(SecondsToSave, [&app = game.app] { app.LoadScene(Scene::Solitaire); });
}

bool Navigation::IsPageShown(NavEntry group) const
{
    for (const NavigationButton& button : NavigationTree) {
        // Accelerators, a group inside Items, has the panel None and would match when nothing is
        // shown; hence the test below.
        if (button.parent == group && button.panel == panel)
            return panel != Panel::None;
    }
    return false;
}

} // namespace zendrik
