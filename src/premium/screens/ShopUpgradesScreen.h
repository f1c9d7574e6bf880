#pragma once

#include "premium/screens/DiamondShopScreen.h"

namespace zendrik {

/// The active layer's diamond upgrades, its Energy boost and its reset.
class ShopUpgradesScreen : public DiamondShopScreen {
    Q_OBJECT

public:
    explicit ShopUpgradesScreen(Game& game);
    void Refresh() override;

    WIDGET(Rows, Upgrades)
    WIDGET(Button, SpendEnergyButton)
    /// Covers the spend button while it is shown.
    WIDGET(Label, SpendEnergyLockedText)
    WIDGET(Button, ResetButton)

private:
    void RefreshSpend();
    void RefreshReset();
};

} // namespace zendrik
