#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// A tile for each kind's deployer, and the controls of the selected one.
class AutoDeployScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit AutoDeployScreen(Game& game);
    void Refresh() override;

    WIDGET(Rows, AutoDeploys)
    WIDGET(Slider, AllAutoDeploySlider)
    WIDGET(Label, AutoDeployChangeAllRateText)
    WIDGET(Button, ToggleAllButton)

    WIDGET(Group, AutoDeployInformation)
    WIDGET(Label, AutoDeployName)
    /// The selected kind's tube and colour; its fill is the share of the interval that has passed.
    WIDGET(Image, AutoDeployIcon)
    WIDGET(Label, StockText)
    WIDGET(Label, ArmyText)
    WIDGET(Slider, AutoDeploySlider)
    WIDGET(Label, AutoDeployRateText)
    WIDGET(Button, AutoDeployToggle)
    WIDGET(Button, AutoDeployUpgrade)

private:
    void RefreshSelected(int kind);
    void RefreshUpgrade(int kind);
};

} // namespace zendrik
