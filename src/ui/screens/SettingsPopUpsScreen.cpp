/*
 * Runs four panels that are shown or hidden independently, from flags that the controller and the
 * settings hold. The buttons are wired once and only call into those two; the next refresh shows
 * what came of it.
 */
#include "ui/screens/SettingsPopUpsScreen.h"

#include "app/Application.h"
#include "core/Words.h"
#include "ui/Settings.h"

namespace zendrik {

SettingsPopUpsScreen::SettingsPopUpsScreen(Game& game) : FeatureScreen(game)
{
    Settings& settings = game.settings;
    MusicButton.OnPress([&settings] { settings.ToggleSetting(Setting::MuteMusic); });
    FpsButton.OnPress([&settings] { settings.FPS(); });
    NotationButton.OnPress([&settings] { settings.Notation(); });
    CraftingFlashingButton.OnPress([&settings] { settings.ToggleSetting(Setting::CraftingFlashing); });
    MonospaceButton.OnPress([&settings] { settings.ToggleSetting(Setting::Monospace); });
    CloseStartSettingsButton.OnPress([&settings] { settings.DisableStartSettingsPanel(); });

    // Written once, as Refresh leaves this text alone.
    VersionTextPatch.SetText("Current Version:\nv" + game.app.version);
    ClosePatchNotesButton.OnPress([&game] { game.controller.CloseMainMenu(); });

    CloseGameButton.OnPress([&settings] { settings.CloseGame(); });
    CancelCloseButton.OnPress([&settings] { settings.CancelCloseGame(); });
}

void SettingsPopUpsScreen::Refresh()
{
    IntroAnimation.SetShown(game.controller.introAnimationShown);
    // SetShown gives back whether the panel is shown, so the texts of a hidden one are not built.
    if (StartSettingsPanel.SetShown(game.settings.IsStartSettingsPanelShown()))
        RefreshStartSettings();
    PatchNotesPanel.SetShown(game.controller.patchNotesShown);
    if (CloseConfirm.SetShown(game.settings.IsCloseConfirmShown()))
        RefreshCloseConfirm();
}

void SettingsPopUpsScreen::RefreshStartSettings()
{
    const GlobalData& options = globalData();
    // The saved flag means muted, so it is turned round: a saved true reads as music off.
    MusicButton.SetText("Music: " + Methods::OnOff(!options.MuteSongs));
    FpsButton.SetText("FPS: " + ToFixed(options.fpsTarget, 0));
    // The saved notation is an index into the labels and must stay within them.
    NotationButton.SetText(Methods::Join(NotationLabels[options.notation], "Notation"));
    CraftingFlashingButton.SetText("Crafting Flashing: " + Methods::OnOff(options.CraftingFlashing));
    MonospaceButton.SetText(
        "Toggle monospace for texts that use notation (removes text shaking but makes some text look odd):\n "
        + Methods::OnOff(options.Monospace));
}

void SettingsPopUpsScreen::RefreshCloseConfirm()
{
    // Once the closing has begun, both buttons are disabled, so it can be neither asked for twice
    // nor cancelled halfway.
    const bool closing = game.settings.IsClosingGame();
    CloseConfirmText.SetText(closing ? "Saving and closing game..." : "Save and close game?");
    CloseGameButton.SetEnabled(!closing);
    CancelCloseButton.SetEnabled(!closing);
}

} // namespace zendrik

#include "moc_SettingsPopUpsScreen.cpp"
