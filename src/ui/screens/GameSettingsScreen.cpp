/*
 * Builds the options page once and then keeps its texts current. The constructor adds three
 * choices, then one switch for each entry of a table, and wires both sliders and the patch notes
 * button. Presses and slider moves go to the settings, and each refresh reads the resulting values
 * back into the labels and rows.
 */
#include "ui/screens/GameSettingsScreen.h"

#include "app/Application.h"
#include "ui/screens/SettingRow.h"

namespace zendrik {
namespace {

struct Switch {
    Setting setting;
    const char* title;
    const char* picture;
};

// The switches are added in this order, so moving an entry here moves its row on the page.
constexpr auto Switches = Table<Switch>({
    {.setting = Setting::Monospace, .title = "Monospace Numbers", .picture = "glyphs/pause"},
    {.setting = Setting::MuteMusic, .title = "Music", .picture = "glyphs/music"},
    {.setting = Setting::Notifications, .title = "Notifications", .picture = "glyphs/info"},
    {.setting = Setting::FlaskPrestigeConfirm, .title = "Flask Prestige Confirmation", .picture = "flasksheet/9"},
    {.setting = Setting::TubePrestigeConfirm, .title = "Tube Prestige Confirmation", .picture = "tubesheet/9"},
    {.setting = Setting::ResearchBar, .title = "Research Bar Animation", .picture = "flasksheet/3"},
    {.setting = Setting::CraftingFlashing, .title = "Crafting Flashing", .picture = "flasksheet/2"},
    {.setting = Setting::FlipNav, .title = "Side Bar on the Right", .picture = "glyphs/right"},
    {.setting = Setting::OfflineProgress, .title = "Offline Progress", .picture = "glyphs/moon"},
    {.setting = Setting::OfflineProgressPopUp, .title = "Offline Progress Pop-Up", .picture = "glyphs/clock"},
    {.setting = Setting::OutOfFocusFPS, .title = "10 FPS out of Focus", .picture = "glyphs/power"},
    {.setting = Setting::IntroAnimation, .title = "Intro Animation", .picture = "glyphs/star"},
    {.setting = Setting::PatchNotes, .title = "Patch Notes at Start", .picture = "icons/guide"},
});

} // namespace

GameSettingsScreen::GameSettingsScreen(Game& game) : FeatureScreen(game)
{
    // These three run at each refresh of their row, so a press shows its new value without the row
    // being told.
    const auto notation = [this] { return NotationLabels[globalData().notation]; };
    const auto threshold = [this] { return MixedThresholds[globalData().mixedNotation].label; };
    const auto frameRate = [this] { return ToFixed(globalData().fpsTarget, 0); };
    Options.Add<SettingRow>(game, &Settings::Notation, notation, "Notation", "energy/0");
    // The button's address is kept so that Refresh can hide it; it must not be used after its row
    // is gone.
    mixedNotationSetting =
        &Options.Add<SettingRow>(game, &Settings::MixedNotation, threshold, "Scientific From", "blueenergy/0").Change;
    Options.Add<SettingRow>(game, &Settings::FPS, frameRate, "FPS", "glyphs/play");
    for (const Switch& option : Switches)
        Options.Add<SettingRow>(game, option.setting, option.title, option.picture);

    // The slider counts in whole steps, SpeedSliderSteps of them to a speed of 1x, hence the
    // multiplication when it is set from the time scale.
    GameSpeedSlider.SetRange(1, MaxGameSpeed * Settings::SpeedSliderSteps, 1);
    GameSpeedSlider.SetValue(game.app.timeScale * Settings::SpeedSliderSteps);
    GameSpeedSlider.OnMove([&game](double value) { game.settings.OnGameSpeedChange(value); });

    // The scale is applied on letting go: it would move the slider from under the finger.
    UIScaleSlider.SetRange(0, Settings::LargestUIScaleChange, 0.05);
    UIScaleSlider.SetValue(game.settings.UIScaleChange());
    UIScaleSlider.OnRelease([this] { this->game.settings.OnUIScaleChange(UIScaleSlider.Value()); });

    PatchNotesButton.OnPress([&game] { game.settings.ViewPatchNotes(); });
}

void GameSettingsScreen::Refresh()
{
    constexpr LargeNumber Sample = 1.2345e123;

    // One fixed large number, so that a change of notation can be seen at once.
    SampleText.SetText(Notate(Sample) + EnergyTag());
    GameSpeedText.SetText("Game Speed: " + ToFixed(game.app.timeScale, 2) + "x");
    // Read from the slider and not from the settings, so the label follows the finger before the
    // scale is applied. The value acts as a divisor: 0 gives 1x, and 0.25 would give 1 / 1.25, or
    // 0.8x.
    UIScaleText.SetText("UI Scale: " + ToFixed(1 / (UIScaleSlider.Value() + 1), 2) + "x");
    // The threshold belongs to the mixed notation, so its button is hidden under the others.
    mixedNotationSetting->SetShown(globalData().notation == static_cast<int>(Notation::MixedScientific));
    Options.Refresh();
}

} // namespace zendrik

#include "moc_GameSettingsScreen.cpp"
