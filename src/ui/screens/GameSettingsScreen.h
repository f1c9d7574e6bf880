/*
 * Declares the options page, whose sliders are set up once while its labels are rewritten at each
 * refresh.
 */
#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The page "Game Related".
class GameSettingsScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit GameSettingsScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, SampleText)
    WIDGET(Label, GameSpeedText)
    WIDGET(Slider, GameSpeedSlider)
    WIDGET(Label, UIScaleText)
    WIDGET(Slider, UIScaleSlider)
    WIDGET(Rows, Options)
    WIDGET(Button, PatchNotesButton)

private:
    // Points into a row of Options; the constructor sets it before a refresh uses it.
    Button* mixedNotationSetting = nullptr;
};

} // namespace zendrik
