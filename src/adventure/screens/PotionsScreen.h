#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The cauldrons in use, the potions that they made, and the tubes left to brew with.
class PotionsScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit PotionsScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, PotionsPerBrewText)
    WIDGET(Button, ToggleAllAutosButton)
    WIDGET(Rows, CauldronsList)
    WIDGET(Rows, PotionsStatsList)
    WIDGET(Rows, TubesStatsList)
};

} // namespace zendrik
