#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The kinds of tube in the army, and the controls that deploy more.
class ArmyTab : public FeatureScreen {
    Q_OBJECT

public:
    explicit ArmyTab(Game& game);
    void Refresh() override;

    WIDGET(Rows, ArmyStatsList)
    WIDGET(Slider, DeploySlider)
    WIDGET(Label, DeployPercent)
    WIDGET(Button, DeployButton)
    WIDGET(Button, DeployAllButton)
};

class ZoneRow : public FeatureScreen {
    Q_OBJECT

public:
    ZoneRow(Game& game, int zone);
    void Refresh() override;

    WIDGET(Button, ZoneButton)
    WIDGET(Image, Background)
    WIDGET(Group, Locked)
    WIDGET(Label, Current)
    WIDGET(Label, Production)

private:
    const int zone;
};

/// What the army's tubes add up to.
class StatsTab : public FeatureScreen {
    Q_OBJECT

public:
    explicit StatsTab(Game& game);
    void Refresh() override;

    WIDGET(Rows, StatsList)
    WIDGET(Label, ShardGainText)
};

} // namespace zendrik
