/*
 * Reads and changes the player's options in the global data and carries some of them over to the
 * window, the time scale and the frame rate. StartSettings applies stored values, and the handlers
 * later write a new value and apply it in the same call. Leaving saves first and acts after a
 * delay on the scheduler, while a full reset replaces the player's data and then resets the save
 * files.
 */
#include "ui/Settings.h"

#include "app/Application.h"
#include "persistence/SaveManager.h"
#include "platform/Device.h"
#include "platform/Logger.h"
#include "premium/IAPManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace zendrik {
namespace {

/// In the order of `Setting`.
constexpr auto Switches = Table<bool GlobalData::*>({
    &GlobalData::MuteSongs,
    &GlobalData::PrestigeConfirm,
    &GlobalData::TubePrestigeConfirm,
    &GlobalData::Notifications,
    &GlobalData::ResearchBar,
    &GlobalData::Monospace,
    &GlobalData::SwitchNavigationSizes,
    &GlobalData::OfflineProgress,
    &GlobalData::OfflineProgressPopUp,
    &GlobalData::CraftingFlashing,
    &GlobalData::IntroAnimation,
    &GlobalData::CloseButton,
    &GlobalData::NotInFocusFPS,
    &GlobalData::PatchNotes,
    &GlobalData::iOSCanvasHelper,
});

constexpr auto FrameRates = Table<float>({30, 15, 60});
constexpr double SecondsToSave = 2;
constexpr double CloudSaveCooldown = 70;

} // namespace

void Settings::StartSettings()
{
    game.platform.device.SetWindowMode(static_cast<WindowMode>(globalData().FullscreenSetting));
    uiScaleChange = std::clamp(globalData().UIScaleChangeAndroid, 0.F, LargestUIScaleChange);
    game.app.timeScale = globalData().GameSpeed;
    // The saved flag means that the panel has been dismissed, so it is inverted here.
    startSettingsShown = !globalData().StartSettings;
}

void Settings::Update()
{
    if (!game.app.keyboard.WentDown(Key::O))
        return;
    const std::string fileName = fmt::format("ZK_{}.png", screenshots++);
    game.platform.device.CaptureScreenshot(fileName);
    game.platform.log.Line("Screenshot taken: " + fileName);
}

// `Switches` is indexed by Setting, so both lists need the same order; the names differ in places,
// as with FlipNav, which reads SwitchNavigationSizes.
bool Settings::IsOn(Setting setting) const
{
    return globalData().*Switches[setting];
}

void Settings::ToggleSetting(Setting setting)
{
    globalData().*Switches[setting] = !IsOn(setting);
}

void Settings::ToggleFullScreen()
{
    int& mode = globalData().FullscreenSetting;
    mode = (mode + 1) % WindowModeCount;
    game.platform.device.SetWindowMode(static_cast<WindowMode>(mode));
}

void Settings::FPS()
{
    // Steps from 30 to 15, to 60 and back to 30. Without the `break`, 30 would become 15, match
    // again as 15, then as 60, and end at 30. A target outside the list stays as it is.
    for (int i = 0; i < FrameRates.Length; ++i) {
        if (FrameRates[i] == globalData().fpsTarget) {
            globalData().fpsTarget = FrameRates[(i + 1) % FrameRates.Length];
            break;
        }
    }
    game.SetLowPowerFrameRate(false);
}

void Settings::Notation()
{
    globalData().notation = (globalData().notation + 1) % NotationCount;
}

void Settings::MixedNotation()
{
    globalData().mixedNotation = (globalData().mixedNotation + 1) % MixedThresholdCount;
}

void Settings::OnUIScaleChange(double sliderValue)
{
    uiScaleChange = static_cast<float>(sliderValue);
    globalData().UIScaleChangeAndroid = uiScaleChange;
}

void Settings::OnGameSpeedChange(double sliderValue)
{
    // A slider value of 15 gives a speed of 1.5.
    globalData().GameSpeed = static_cast<float>(sliderValue / SpeedSliderSteps);
    game.app.timeScale = globalData().GameSpeed;
}

void Settings::DisableStartSettingsPanel()
{
    globalData().StartSettings = true;
    startSettingsShown = false;
}

void Settings::CancelCloseGame()
{
    if (!IsClosingGame())
        closeConfirmShown = false;
}

void Settings::CloseGame()
{
    // A second "Yes" during the wait would otherwise save again and schedule another quit.
    if (IsClosingGame())
        return;
    game.controller.SafeToQuit = true;
    game.saveManager.SaveBeforeLeaving(CloudSaveCooldown);
    game.app.scheduler.After(SecondsToSave, [&app = game.app] { app.RequestQuit(); });
}

void Settings::ReturnToMenu()
{
    game.saveManager.SaveBeforeLeaving(CloudSaveCooldown);
    game.app.scheduler.After(SecondsToSave, [this] {
        // The game has gone on during the wait; what the player did in it is not to be lost.
        game.saveManager.Save();
        game.app.LoadScene(Scene::LoadingScreen);
    });
}

void Settings::FullReset()
{
    fullResetShown = false;
    game.controller.playerData = {};
    game.controller.SyncData();

    // The premium record is not replaced as playerData is; its cooldowns are zeroed before the two
    // upgrade resets run.
    premiumData().ResetFlaskUpgradesCooldown = 0;
    premiumData().ResetTubeUpgradesCooldown = 0;
    game.shop.ResetFlaskUpgrades();
    game.shop.ResetTubeUpgrades();

    game.RefreshGame();
    game.saveManager.ResetSaveFiles();
}

} // namespace zendrik
