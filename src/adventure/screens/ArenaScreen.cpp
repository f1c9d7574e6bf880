/*
 * Connects the arena's buttons to the combat and navigation code, then redraws the fight, the
 * controls and the open tab on each refresh. Presses change the game and not the widgets, except
 * for the settings panel, so the result of a press shows at the next `Refresh`.
 */
#include "adventure/screens/ArenaScreen.h"

#include "adventure/Adventure.h"
#include "core/Words.h"
#include "ui/Navigation.h"

namespace zendrik {

ArenaScreen::ArenaScreen(Game& game) : FeatureScreen(game)
{
    // The handlers keep references into the game, which therefore has to outlive this screen's
    // buttons.
    Combat& combat = game.adventure.combat;
    RestingButton.OnPress([&combat] { combat.Reset(); });
    BackButton.OnPress([&combat] { combat.Back(); });
    NextButton.OnPress([&combat] { combat.Next(); });
    MaxButton.OnPress([&combat] { combat.NextMax(); });
    PauseButton.OnPress([&combat] { combat.Pause(); });
    AutoMoveButton.OnPress([&combat] { combat.AutoMove(); });
    SettingsButton.OnPress([this] { ToggleSettings(); });
    // Starts closed, so that the first press on the settings button opens it.
    SettingsPanel.SetShown(false);

    TubeAdventureArmyButton.OnPress([&game] { game.navigation.GoAdventure(AdventureTab::Army); });
    TubeAdventureZoneButton.OnPress([&game] { game.navigation.GoAdventure(AdventureTab::Zone); });
    TubeAdventureStatsButton.OnPress([&game] { game.navigation.GoAdventure(AdventureTab::Stats); });
    ZoneList.Resize<ZoneRow>(ZoneCount, game);
}

void ArenaScreen::Refresh()
{
    fight.Refresh();
    RefreshControls();
    RefreshTabs();
}

// On the rest stage there is nothing to retreat to, so both ways back are hidden. The button to
// the furthest stage goes only at `MaxStage`.
void ArenaScreen::RefreshControls()
{
    const Zones& zones = game.adventure.zones;
    RestingButton.SetShown(!zones.IsResting());
    BackButton.SetShown(!zones.IsResting());
    NextButton.SetShown(game.adventure.combat.CanGoNext());
    MaxButton.SetShown(zones.CurrentStage() < MaxStage);
    PauseButton.SetText(data().paused ? "Resume" : "Pause");
    PauseButton.SetPicture(data().paused ? "glyphs/play" : "glyphs/pause");
    PauseButton.SetSelected(data().paused);
    AutoMoveButton.SetText("Auto Advance:\n" + Methods::OnOff(data().autoMove));
    AutoMoveButton.SetSelected(data().autoMove);
}

// The result of `SetShown` decides whether a tab is refreshed, so hidden tabs cost no work.
void ArenaScreen::RefreshTabs()
{
    const AdventureTab tab = game.navigation.ShownAdventureTab();
    if (army.SetShown(tab == AdventureTab::Army))
        army.Refresh();
    if (ZoneTab.SetShown(tab == AdventureTab::Zone))
        ZoneList.Refresh();
    if (stats.SetShown(tab == AdventureTab::Stats))
        stats.Refresh();

    // Red marks a newly opened zone, but only while the tab is closed; the open tab is green
    // whatever the flag says.
    const Color closedZoneTab = game.adventure.zones.HasNewZone() ? Colors::Red : Colors::White;
    TubeAdventureArmyButton.SetTint(army.IsShown() ? Colors::Green : Colors::White);
    TubeAdventureZoneButton.SetTint(ZoneTab.IsShown() ? Colors::Green : closedZoneTab);
    TubeAdventureStatsButton.SetTint(stats.IsShown() ? Colors::Green : Colors::White);
}

} // namespace zendrik

#include "moc_ArenaScreen.cpp"
