/*
 * Decides which ice upgrades the current layer offers, and buys or toggles them. BuyUpgrade relies
 * on Buyable, which asks HasRow before it compares the price.
 */
#include "layers/Ice.h"
#include "ui/Navigation.h"

#include <algorithm>

namespace zendrik {

LargeNumber Ice::UpgradeCost(IceUpgrade upgrade) const
{
    return layer() == ContentLayer::Tubes ? KindOf(upgrade).tubes : KindOf(upgrade).flasks;
}

bool Ice::HasRow(IceUpgrade upgrade) const
{
    // A shared upgrade has no `uniqueTo`, so value_or makes it match whatever layer is active.
    if (!data().IceUnlocked || layer() == ContentLayer::Cylinders || upgrade.uniqueTo.value_or(layer()) != layer())
        return false;
    return upgrade != TubeIceUpgrade::AutoUpgradeAutoDeploy || !autoDeployRowHidden;
}

bool Ice::Buyable(IceUpgrade upgrade) const
{
    return !Bought(upgrade) && HasRow(upgrade) && data().Ice >= UpgradeCost(upgrade);
}

bool Ice::CanBuy() const
{
    const auto& upgrades = IceUpgradesOf(layer());
    return std::any_of(upgrades.begin(), upgrades.end(), [this](IceUpgrade upgrade) { return Buyable(upgrade); });
}

// The first successful press buys; later ones flip the toggle and cost nothing.
void Ice::BuyUpgrade(IceUpgrade upgrade)
{
    const Flags flags = FlagsOf(upgrade);
    if (flags.bought) {
        flags.toggled = !flags.toggled;
    } else if (Buyable(upgrade)) {
        data().Ice -= UpgradeCost(upgrade);
        flags.bought = true;
    }
}

void Ice::UpdateIceUpgradeUI()
{
    // HasRow reads this flag, so a hidden row cannot be bought either.
    autoDeployRowHidden = game.navigation.IsShown(Panel::Fire);
}

} // namespace zendrik
