#pragma once

#include "core/Feature.h"
#include "ui/NavigationTree.h"

#include <string>

namespace zendrik {

enum class AdventureTab { Army, Zone, Stats };

/// Which screen is shown, and the state of the side bar that switches between them.
class Navigation : public Feature {
public:
    using Feature::Feature;

    /// Starts the side bar afresh on "Research". Every screen is made anew after it.
    void StartNavigation();
    int TimesStarted() const { return timesStarted; }
    /// Works out the green badges. The fire autobuyer buys from here, so it rests while the AFK panel is shown.
    void Update();

    /// The player's press on an entry.
    void Press(NavEntry entry);
    /// Opens the entry's screen, or opens or closes its group.
    void Go(NavEntry entry);
    /// Shows a screen and nothing more; for those that no entry leads to.
    void Show(Panel shown) { panel = shown; }
    /// Shows an arena tab. Pressing any of them also takes the new zone's mark off the Zone tab.
    void GoAdventure(AdventureTab tab);
    void ExitAFK() { Go(previousScreen); }
    void ToggleSolitiareConfirm() { solitaireConfirmShown = !solitaireConfirmShown; }
    void GoToSolitaire();
    /// Puts the new-feature dot on an entry, until it is pressed.
    void Activate(NavEntry entry) { activated[entry] = true; }

    Panel ShownPanel() const { return panel; }
    bool IsShown(Panel asked) const { return panel == asked; }
    /// Whether one of the pages directly under `group` is shown.
    bool IsPageShown(NavEntry group) const;
    AdventureTab ShownAdventureTab() const { return adventureTab; }
    bool IsSolitaireConfirmShown() const { return solitaireConfirmShown; }

    bool IsHidden(NavEntry entry) const;
    /// Whether the entry has a row now: neither it nor a group above it is hidden, and those groups are open.
    bool HasRow(NavEntry entry) const;
    bool IsExpanded(NavEntry entry) const;
    bool IsEnabled(NavEntry entry) const;
    bool IsSelected(NavEntry entry) const { return panel != Panel::None && NavigationTree[entry].panel == panel; }
    bool IsActivated(NavEntry entry) const { return activated[entry]; }
    /// Something can be bought, unlocked or started there.
    bool HasGreenBadge(NavEntry entry) const { return green[entry]; }
    /// The tutorial wants the player to go there.
    bool HasBluePointer(NavEntry entry) const;

    /// What the player is looking at, such as "Flasks: Accelerators - Normal".
    std::string location;

private:
    void Open(NavEntry entry);
    void SetLocation(NavEntry entry);
    void AdvanceTutorial(NavEntry opened);
    void UpdateItemBadges();
    void UpdateLayerBadges();
    void UpdateExtrasBadges();

    Panel panel = Panel::None;
    AdventureTab adventureTab = AdventureTab::Army;
    NavEntry previousScreen = NavEntry::Research;
    bool solitaireConfirmShown = false;
    int timesStarted = 0;
    Array<bool, NavEntryCount> activated{};
    Array<bool, NavEntryCount> green{};
};

} // namespace zendrik
