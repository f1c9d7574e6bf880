#pragma once

#include "premium/screens/DiamondShopScreen.h"

namespace zendrik {

/// The switches of the ad perks and of the permanent boosts, a page for each.
class ShopBoostsScreen : public DiamondShopScreen {
    Q_OBJECT

public:
    explicit ShopBoostsScreen(Game& game);
    void Refresh() override;

    WIDGET(Button, AdsPageButton)
    WIDGET(Button, BoostsPageButton)
    WIDGET(Rows, AdPerks)
    WIDGET(Rows, PermanentBoosts)

private:
    bool adsPageShown = false;
};

} // namespace zendrik
