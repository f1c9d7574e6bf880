/*
 * Serves switches and choices with one button and one status text. A switch fills isOn and derives
 * its status from it; a choice leaves isOn empty.
 */
#include "ui/screens/SettingRow.h"

#include "core/Words.h"

namespace zendrik {

SettingRow::SettingRow(Game& game, Setting setting, const char* title, const char* picture)
    : FeatureScreen(game),
      // The music's switch reads the other way round from what is saved.
      isOn([&game, setting] { return game.settings.IsOn(setting) != (setting == Setting::MuteMusic); }),
      status([this] { return Methods::OnOff(isOn()); })
{
    Change.SetText(title);
    Change.SetPicture(picture);
    Change.OnPress([&game, setting] { game.settings.ToggleSetting(setting); });
}

// The member function to call is given by the caller, such as &Settings::FPS, and runs at each
// press.
SettingRow::SettingRow(Game& game, void (Settings::*advance)(), Text status, const char* title, const char* picture)
    : FeatureScreen(game), status(std::move(status))
{
    Change.SetText(title);
    Change.SetPicture(picture);
    Change.OnPress([&game, advance] { (game.settings.*advance)(); });
}

void SettingRow::Refresh()
{
    StatusText.SetText(status());
    // A choice has an empty isOn, and calling that would throw.
    if (Knob.SetShown(isOn != nullptr))
        Knob.SetValue(isOn());
}

} // namespace zendrik

#include "moc_SettingRow.cpp"
