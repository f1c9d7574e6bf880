/*
 * Wires the manual saves and the full reset, and shows the play times. A reset takes two presses:
 * the first asks for the panel, and the panel's Yes carries it out.
 */
#include "ui/screens/SaveSettingsScreen.h"

#include "core/TimeText.h"
#include "persistence/SaveManager.h"
#include "ui/Settings.h"

namespace zendrik {

SaveSettingsScreen::SaveSettingsScreen(Game& game) : FeatureScreen(game)
{
    SaveSection.Start(game);
    LocalSaveButton.OnPress([&game] { game.saveManager.ManualLocalSave(true); });
    CloudSaveButton.OnPress([&game] { game.saveManager.ManualCloudSave(); });

    FullResetButton.OnPress([&game] { game.settings.FullResetConfirm(); });
    FullResetNo.SetText("No!");
    // The same call as the reset button's, so it must close the panel when that is open.
    FullResetNo.OnPress([&game] { game.settings.FullResetConfirm(); });
    FullResetYes.SetText("Yes...\n(No Confirmation)");
    FullResetYes.OnPress([&game] { game.settings.FullReset(); });
}

void SaveSettingsScreen::Refresh()
{
    GameTimeText.SetText("Active: " + Methods::FormatTime2(globalData().Playtime)
                         + "\nTotal: " + Methods::FormatTime2(globalData().PlaytimeTotal));
    // The settings hold whether the panel is open; the buttons do not touch it directly.
    FullResetPanel.SetShown(game.settings.IsFullResetPanelShown());
}

} // namespace zendrik

#include "moc_SaveSettingsScreen.cpp"
