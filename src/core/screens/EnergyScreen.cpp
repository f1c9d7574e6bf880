/*
 * Shows the stored energy and its rate per second in the look of the screen's layer. One flag,
 * whether the AFK panel is shown, decides in Refresh which extras appear, so the same class serves
 * both places.
 */
#include "core/screens/EnergyScreen.h"

#include "core/Pictures.h"
#include "layers/Dark.h"
#include "ui/Navigation.h"

#include <fmt/core.h>

namespace zendrik {

EnergyScreen::EnergyScreen(Game& game) : FeatureScreen(game)
{
    EnergyIcon.SetPicture(LayerLooks[layer()].energyIcon);
    ExitAFKButton.OnPress([&game] { game.navigation.ExitAFK(); });
}

void EnergyScreen::Refresh()
{
    constexpr Digits Whole{.normalDigits = 0};

    const bool afk = game.navigation.IsShown(Panel::AFKMode);
    std::string rate = fmt::format("{}{}{}/s", layer() == ContentLayer::Tubes ? "~" : "",
                                   Notate(game.controller.EnergyPerSecond(), Whole), EnergyTag());
    // The exponent is appended to the finished rate and is left out on the AFK panel, as is the
    // error text below.
    if (!afk && game.dark.IceAge())
        rate += fmt::format(" (^{})", ToFixed(game.dark.IceAgeEnergyProduction(layer()), 5));

    EnergyText.SetText(game.controller.IsRetiredVersion() && !afk ? "Error! Contact Dev."
                                                                  : Notate(data().Energy, Whole) + EnergyTag());
    EnergyTextPerSec.SetText(rate);
    // On the AFK panel the labels keep the colours they already have, since nothing here sets them
    // back.
    if (!afk) {
        EnergyText.SetColor(LayerLooks[layer()].energyLight);
        EnergyTextPerSec.SetColor(LayerLooks[layer()].energyLight);
    }
}

} // namespace zendrik

#include "moc_EnergyScreen.cpp"
