#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The Energy read-out, in the side bar or on the AFK panel.
class EnergyScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit EnergyScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, EnergyText)
    WIDGET(Label, EnergyTextPerSec)
    WIDGET(Image, EnergyIcon)
    WIDGET(Button, ExitAFKButton)
};

} // namespace zendrik
