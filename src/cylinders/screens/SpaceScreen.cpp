/*
 * Shows the map and one of two panels: the ships, or the planet or moon that is selected. Buttons
 * call `Space` or its factory and change no widget themselves; the next `Refresh` reads the
 * outcome back. `SetShown` also tells whether the part is shown, so the texts of a hidden panel or
 * page are not worked out. Ship types double as colours, and index the names, tints and pictures
 * alike.
 */
#include "cylinders/screens/SpaceScreen.h"

#include "core/Strings.h"
#include "core/TimeText.h"
#include "cylinders/Space.h"
#include "cylinders/screens/SpaceLook.h"
#include "production/Lab.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

std::string ShipDescription(int type)
{
    // The 3 is written out and not read from a planet, so a change in the number of moons must be
    // made here too.
    return fmt::format("This ship will unlock a new {} Planet with 3 locked Moons!", ItemNames[type]);
}

} // namespace

BuildShip::BuildShip(Game& game, int type) : FeatureScreen(game), type(type)
{
    BuildButton.SetTint(ItemColors[type]);
    // The type is captured by value, as the parameter ends with the constructor; the game is
    // captured by reference and must outlive the button.
    BuildButton.OnPress([&game, type] { game.space.factory.Build(type); });
    ShipBG.SetPicture(SpaceIcon(SpacePicture::Ships, type));
    Title.SetText(fmt::format("{} Ship", ItemNames[type]));
    Desc.SetText(ShipDescription(type));
}

void BuildShip::Refresh()
{
    const Factory& factory = game.space.factory;
    // A ship that is not offered hides its button, and its cost and time are left as they were.
    if (!BuildButton.SetShown(factory.IsOffered(type)))
        return;
    Cost.SetText(fmt::format("-{}{}", Notate(factory.ShipCost(type)), KnownItemTag(type)));
    Cost.SetColor(factory.CanBuild(type) ? Colors::Green : Colors::Red);
    Time.SetText(Methods::FormatTime2(factory.ShipTimes(type)));
}

LaunchedShipRow::LaunchedShipRow(Game& game, int flight) : FeatureScreen(game), flight(flight)
{
    BG.OnPress([&game, flight] { game.space.GoToLaunchedShip(flight); });
}

void LaunchedShipRow::Refresh()
{
    const LaunchedShip& ship = game.space.factory.LaunchedShips().at(flight);
    const int type = ship.ShipID;
    // Even tints and pictures are set at each refresh, unlike in `BuildShip`, because another
    // flight may have come to this index.
    BG.SetTint(NormalInformationColors[type]);
    Fill.SetTint(ItemColors[type]);
    Fill.SetFill(ship.Progress());
    Ship.SetPicture(SpaceIcon(SpacePicture::Ships, type));
    // The planet that a ship leads to has the ship's type as its colour.
    DestIcon.SetPicture(SpaceIcon(SpacePicture::Planets, type));
    Name.SetText(ItemNames[type] + Strings::Planet(SpacePicture::Ships + type));
    // What is left of the flight: 45 of 60 seconds flown leaves 15.
    Time.SetText("Arriving in: " + Methods::FormatTime2(ship.MaxTime - ship.CurrentTime));
    Desc.SetText(ShipDescription(type));
}

SpaceScreen::SpaceScreen(Game& game) : FeatureScreen(game)
{
    // The handlers capture the game's own `Space` through this reference, so they stay valid after
    // the constructor returns, for as long as the game lives.
    Space& space = game.space;
    HomeButton.OnPress([&space] { space.GoHome(); });
    LauncherButton.OnPress([&space] { space.ShipNavigate(ShipPage::Launcher); });
    LaunchedButton.OnPress([&space] { space.ShipNavigate(ShipPage::Launched); });
    CollectButton.OnPress([&space] { space.CollectParticles(); });
    // There is a row for every tier from the start; each hides itself while its ship is not
    // offered.
    BuildShips.Resize<BuildShip>(TierCount, game);
}

void SpaceScreen::Refresh()
{
    map.Refresh();
    // Points into `Planets`, whose elements move when the vector grows, so it is fetched at each
    // refresh and not kept.
    const Planet* planet = game.space.InspectedPlanet();
    if (ShipInformation.SetShown(!planet))
        RefreshShips();
    if (PlanetInformation.SetShown(planet))
        RefreshPlanet(*planet);
}

void SpaceScreen::RefreshShips()
{
    const bool building = game.space.shipPage == ShipPage::Launcher;
    const int flights = static_cast<int>(game.space.factory.LaunchedShips().size());
    LauncherButton.SetSelected(building);
    LaunchedButton.SetSelected(!building);
    // Set on both pages, so the number of flights can be read while the launcher is open.
    LaunchedButton.SetText(flights > 0 ? fmt::format("Launched ({})", flights) : "Launched");

    if (ShipLauncher.SetShown(building))
        BuildShips.Refresh();
    if (LaunchedPanel.SetShown(!building)) {
        // The rows must match the flights before they are refreshed, since each looks up its own
        // index.
        LaunchedShips.Resize<LaunchedShipRow>(flights, game);
        LaunchedShips.Refresh();
    }
}

void SpaceScreen::RefreshPlanet(const Planet& planet)
{
    const int color = planet.Color;
    const std::string particle = Strings::Particles(color);

    PlanetInformationIcon.SetTint(NormalInformationColors[color]);
    Portrait.SetPicture(SpaceIcon(planet.AMoonIsSelected() ? SpacePicture::Moons : SpacePicture::Planets, color));
    PlanetNameText.SetText(NameText(planet));
    // This is the stock of that colour in the whole `Space`; the collect button below shows what
    // waits on this planet alone.
    ParticleExtractionText.SetText(
        fmt::format("Particle Extraction\n<size=12>{}{}", Notate(game.space.Particles[color], WholeDigits), particle));
    ParticleExtractionInformationText.SetText(
        fmt::format("{}/{}s\n+{}{}", ToFixedDown(planet.ParticleExtractionTime, 1),
                    ToFixedUp(Planet::ParticleExtractionMaxTime, 1), Planet::ParticleProduction, particle));
    ParticleExtractionFill.SetFill(planet.ParticleExtractionTime / Planet::ParticleExtractionMaxTime);
    CollectButton.SetText(
        fmt::format("Collect +{}{}", Notate(planet.record.ParticlesToCollect, WholeDigits), particle));
    CollectButton.SetAffordable(game.space.CanCollect());
}

std::string SpaceScreen::NameText(const Planet& planet) const
{
    // Asked first, since a moon's planet is inspected along with it. A moon shows the constant
    // `MoonBoost`, a planet a boost worked out for it.
    if (planet.AMoonIsSelected())
        return fmt::format("Moon: {} {}\n{}x {}", planet.MoonSelected,
                           Strings::Planet(SpacePicture::Moons + planet.Color), Notate(Moon::MoonBoost),
                           PlanetTypes[planet.Color]);
    return fmt::format("Planet: {} {}\n{}x {}", game.space.PlanetSelected, planet.Name(),
                       Notate(game.space.PlanetBoost(planet)), PlanetTypes[planet.Color]);
}

} // namespace zendrik

#include "moc_SpaceScreen.cpp"
