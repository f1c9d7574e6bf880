#pragma once

#include "core/screens/FeatureScreen.h"
#include "ui/Settings.h"

namespace zendrik {

/// One option: a press switches it, or moves it on to its next value.
class SettingRow : public FeatureScreen {
    Q_OBJECT

public:
    using Text = std::function<std::string()>;

    /// A switch.
    SettingRow(Game& game, Setting setting, const char* title, const char* picture);
    /// A choice.
    SettingRow(Game& game, void (Settings::*advance)(), Text status, const char* title, const char* picture);
    void Refresh() override;

    WIDGET(Button, Change)
    WIDGET(Label, StatusText)
    /// Shown for a switch; 1 while it is on.
    WIDGET(Number, Knob)

private:
    std::function<bool()> isOn;
    Text status;
};

} // namespace zendrik
