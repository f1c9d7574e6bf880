/*
 * Builds the Fire page for one layer and redraws it from the game state. The constructor fills the
 * two lists with a row per upgrade of that layer and ties the buttons to calls on game.fire. A
 * press changes the game and touches no widget, so its result shows at the next Refresh. Refresh
 * copies the state into the labels, the flame, the two Fuel upgrades and the lists.
 */
#include "layers/screens/FireScreen.h"

#include "core/Maths.h"
#include "core/Pictures.h"
#include "layers/Fire.h"
#include "layers/Ice.h"
#include "layers/screens/FireUpgradeRows.h"
#include "premium/screens/BoostedTitle.h"

#include <fmt/core.h>

namespace zendrik {

FireScreen::FireScreen(Game& game) : FeatureScreen(game)
{
    InformationIcon.SetPicture(ItemIcon(layer(), ItemPicture::Fire));
    IceIcon.SetPicture(ItemIcon(layer(), ItemPicture::Ice));
    // The rows are chosen once, from the layer at construction. Refresh updates them but adds
    // none.
    for (const FireUpgrade upgrade : FireUpgradesOf(layer()))
        FireUpgrades.Add<FireUpgradeRow>(game, upgrade);
    for (const IceUpgrade upgrade : IceUpgradesOf(layer()))
        IceUpgrades.Add<IceUpgradeRow>(game, upgrade);

    BuyMaxButton.SetText("Buy Max");
    BuyMaxButton.OnPress([&game] { game.fire.BuyMax(); });
    BoughtUpgradesButton.OnPress([&game] { game.fire.ToggleBoughtUpgrades(); });
    FuelGainsButton.OnPress([&game] { game.fire.BuyFuelUpgrade(FuelUpgrade::FuelGains); });
    BurnSpeedButton.OnPress([&game] { game.fire.BuyFuelUpgrade(FuelUpgrade::BurnSpeed); });
}

void FireScreen::Refresh()
{
    TitleText.SetText(BoostedTitle("Fire", data().FireBurningAdTimer));
    BoughtUpgradesButton.SetText(data().ViewBoughtUpgrades ? "Hide Bought Upgrades" : "View Bought Upgrades");

    RefreshBurning();
    RefreshFuelUpgrades();
    FireUpgrades.Refresh();
    // A layer without Ice upgrades keeps the panel hidden even after Ice is unlocked. The text and
    // rows inside are brought up to date only while the panel shows.
    if (IcePanel.SetShown(data().IceUnlocked && IceUpgrades.Count() > 0)) {
        IceText.SetText(game.ice.IceItem() + Notate(data().Ice));
        IceUpgrades.Refresh();
    }
}

void FireScreen::RefreshBurning()
{
    const Fire& fire = game.fire;
    FireText.SetText(fire.FireItem() + Notate(data().Fire));
    FirePerSecondText.SetText(RateText());
    FuelText.SetText(fire.FuelItem() + Notate(data().Fuel));

    // Freeze Mode shows the flame even when no Fuel burns.
    Flame.SetShown(fire.IsBurning() || data().FreezeMode);
    Cold.SetShown(data().FreezeMode);
    FuelConversionText.SetText(Notate(data().Fuel) + fire.FuelItem());
    FireConversionText.SetText("+" + Notate(fire.FireReward()) + fire.FireItem());
    BurnFill.SetFill(Methods::ProgressBarByFill(fire.CurrentBurnTime, fire.BurnTime()));
    BurnTimeText.SetText(fmt::format("{}s / {}s", ToFixed(fire.CurrentBurnTime, 2), ToFixed(fire.BurnTime(), 2)));
}

std::string FireScreen::RateText() const
{
    // In Freeze Mode the rate comes from Ice, and Fire's own rate is not asked for.
    std::string text = "+" + Notate(data().FreezeMode ? game.ice.FireGains() : game.fire.FirePerSecond()) + "/s";
    if (game.fire.Owns(FlaskFireUpgrade::EnergyBoost))
        text += fmt::format(" ({}x{})", Notate(game.fire.EnergyBoost()), EnergyTag());
    return text;
}

void FireScreen::RefreshFuelUpgrades()
{
    using enum FuelUpgrade;
    const Fire& fire = game.fire;

    if (FuelGainsButton.SetShown(fire.IsOffered(FuelGains))) {
        // The 2.00x is fixed text, not read from Fire, so a changed multiplier needs a changed
        // label. The same holds for the 1.10x below.
        FuelGainsButton.SetText(fmt::format("(Multiplicative) Gain 2.00x more {}\nCost: {}{}", fire.FuelItem(),
                                            fire.FireItem(), Notate(fire.FuelUpgradeCost(FuelGains))));
        FuelGainsButton.SetAffordable(fire.CanBuy(FuelGains));
    }
    if (BurnSpeedButton.SetShown(fire.IsOffered(BurnSpeed))) {
        // The Fuel tag appears twice, hence {0}. fmt does not allow numbered and bare braces in
        // one string, so the price must be {1}.
        BurnSpeedButton.SetText(fmt::format("(Multiplicative) {0} Burn 1.10x Faster\nCost: {0}{1}", fire.FuelItem(),
                                            Notate(fire.FuelUpgradeCost(BurnSpeed))));
        BurnSpeedButton.SetAffordable(fire.CanBuy(BurnSpeed));
    }
}

} // namespace zendrik

#include "moc_FireScreen.cpp"
