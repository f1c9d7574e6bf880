#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The invitation in the side bar.
class AdStripScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit AdStripScreen(Game& game);
    void Refresh() override {}

    WIDGET(Button, AdPanel)
};

/// The pop-up in which the player chooses what an ad is to pay.
class WatchAdScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit WatchAdScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, IntroText)
    WIDGET(Button, CloseButton)

    WIDGET(Button, DiamondButton)
    WIDGET(Label, WatchAdDiamondsTitleText)
    WIDGET(Label, CurrentDiamondsText)

    WIDGET(Button, CraftingResearchButton)
    WIDGET(Label, CraftingResearchTitleText)
    WIDGET(Label, CurrentCraftingResearchText)

    WIDGET(Button, FireBurningButton)
    WIDGET(Label, FireBurningTitleText)
    WIDGET(Label, CurrentFireBurningText)
};

} // namespace zendrik
