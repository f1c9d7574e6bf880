/*
 * Pairs the list of simulators with a panel for the selected one, whose group is shown or hidden
 * as a whole.
 */
#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The seven simulators, and the selected one's fragments and upgrade.
class SimulatorsScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit SimulatorsScreen(Game& game);
    void Refresh() override;

    WIDGET(Button, BuyMaxButton)
    WIDGET(Rows, Simulators)

    WIDGET(Image, Scenery)
    WIDGET(Image, Projector)
    WIDGET(Button, GoToZoneButton)

    WIDGET(Group, SimulationInformation)
    WIDGET(Label, SimulatorTitleText)
    WIDGET(Label, FragmentsText)
    WIDGET(Image, FetchFill)
    WIDGET(Label, FetchTimeText)
    WIDGET(Button, SimulationRewardUpgrade)

private:
    // Called by `Refresh` with the selected zone, and only while that zone's simulator is running.
    void RefreshInformation(int zone);
};

} // namespace zendrik
