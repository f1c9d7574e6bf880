#pragma once

#include "core/Feature.h"

namespace zendrik {

enum class Setting {
    MuteMusic,
    FlaskPrestigeConfirm,
    TubePrestigeConfirm,
    Notifications,
    ResearchBar,
    Monospace,
    FlipNav,
    OfflineProgress,
    OfflineProgressPopUp,
    CraftingFlashing,
    IntroAnimation,
    CloseButton,
    OutOfFocusFPS,
    PatchNotes,
    CanvasHelper,
};

/// The player's options, which travel with the save, and the ways out of the game.
class Settings : public Feature {
public:
    /// The game-speed slider counts in tenths.
    static constexpr double SpeedSliderSteps = 10;
    /// The slider value that draws everything at half its size.
    static constexpr float LargestUIScaleChange = 1;

    using Feature::Feature;

    void StartSettings();
    /// Takes a screenshot when its key goes down.
    void Update();

    bool IsOn(Setting setting) const;
    void ToggleSetting(Setting setting);
    void ToggleFullScreen();
    /// Each moves its choice on to the next value.
    void FPS();
    void Notation();
    void MixedNotation();

    /// The canvas is this much wider than at scale 1, and so everything is drawn smaller.
    float UIScaleChange() const { return uiScaleChange; }
    void OnUIScaleChange(double sliderValue);
    void OnGameSpeedChange(double sliderValue);

    bool IsStartSettingsPanelShown() const { return startSettingsShown; }
    void DisableStartSettingsPanel();
    void ViewPatchNotes() { game.controller.patchNotesShown = true; }

    bool IsCloseConfirmShown() const { return closeConfirmShown; }
    void CloseGameConfirm() { closeConfirmShown = true; }
    /// Once the close is under way there is nothing left to cancel: the question stays, saying so.
    void CancelCloseGame();
    void CloseGame();
    /// From "Yes" on, until the program ends.
    bool IsClosingGame() const { return game.controller.SafeToQuit; }
    void ReturnToMenu();

    bool IsFullResetPanelShown() const { return fullResetShown; }
    void FullResetConfirm() { fullResetShown = !fullResetShown; }
    /// Wipes all progress but the diamonds and the permanent boosts. The backups stay.
    void FullReset();

private:
    float uiScaleChange = 0;
    int screenshots = 0;
    bool startSettingsShown = false;
    bool closeConfirmShown = false;
    bool fullResetShown = false;
};

} // namespace zendrik
