#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// What both pages of the Diamond shop have: the showcase, the inventory and the disclaimer.
class DiamondShopScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit DiamondShopScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, TitleText)
    WIDGET(Image, Hoard)
    WIDGET(Label, PoolText)

    WIDGET(Button, InventoryButton)
    WIDGET(Group, DiamondsInventory)
    WIDGET(Label, DiamondsSumText)
    WIDGET(Label, DiamondsTotalText)
    WIDGET(Label, DiamondFlasksSumText)
    WIDGET(Label, DiamondFlasksTotalText)
    WIDGET(Label, DiamondTubesSumText)
    WIDGET(Label, DiamondTubesTotalText)

    WIDGET(Button, DisclaimerButton)
    WIDGET(Group, Disclaimer)

private:
    void RefreshInventory();
    void RefreshPool(ContentLayer pool, Label& sum, Label& total) const;
};

} // namespace zendrik
