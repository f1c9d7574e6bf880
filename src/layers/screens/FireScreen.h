#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The flame that turns Fuel into Fire, beside the upgrades that Fire and Ice buy.
class FireScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit FireScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, TitleText)
    WIDGET(Label, FuelText)
    WIDGET(Button, BoughtUpgradesButton)
    WIDGET(Button, BuyMaxButton)

    WIDGET(Label, FireText)
    WIDGET(Label, FirePerSecondText)
    /// Shown while there is Fire in the making.
    WIDGET(Group, Flame)
    /// Shown in Freeze Mode, when the flame feeds on Ice.
    WIDGET(Group, Cold)
    WIDGET(Label, FuelConversionText)
    WIDGET(Label, FireConversionText)
    WIDGET(Image, BurnFill)
    WIDGET(Label, BurnTimeText)
    WIDGET(Button, FuelGainsButton)
    WIDGET(Button, BurnSpeedButton)

    WIDGET(Image, InformationIcon)
    WIDGET(Rows, FireUpgrades)
    WIDGET(Group, IcePanel)
    WIDGET(Image, IceIcon)
    WIDGET(Label, IceText)
    WIDGET(Rows, IceUpgrades)

private:
    void RefreshBurning();
    void RefreshFuelUpgrades();
    std::string RateText() const;
};

} // namespace zendrik
