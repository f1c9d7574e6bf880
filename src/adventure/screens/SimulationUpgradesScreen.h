/*
 * Gives the shard balance, the bulk purchase and the switch for bought upgrades a place beside the
 * list of upgrade rows.
 */
#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// What singularity shards buy.
class SimulationUpgradesScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit SimulationUpgradesScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, TitleText)
    WIDGET(Button, BuyMaxButton)
    WIDGET(Button, ToggleBoughtUpgradesButton)
    WIDGET(Rows, Upgrades)
};

} // namespace zendrik
