/*
 * Keeps the map of planets and moons, what is selected on it, and the particles gathered by
 * colour. Update moves the planets first, then the factory's flights, then the camera. Planets
 * form a chain in which each new one is placed from the last, and an index into Planets serves as
 * a planet's id everywhere, the factory's flights included. The GoTo methods pan the camera, while
 * SelectMoon only changes the selection.
 */
#include "cylinders/Space.h"

#include "platform/Random.h"

namespace zendrik {

void Space::StartSpace()
{
    Planets.assign(1, Planet());
    PlanetConnections.clear();
    PlanetSelected = Earth;
    Particles = {};
    shipPage = ShipPage::Launcher;
    camera = {};
    // Old flights hold ids of planets that have just been discarded, so they must be cleared as
    // well.
    factory.StartFactory();
}

void Space::Update()
{
    constexpr double ConnectorDegreesPerSecond = -1;

    // On other layers everything here pauses, flights included, because the factory is updated
    // from this method.
    if (layer() != ContentLayer::Cylinders)
        return;
    for (int id = Earth + 1; id < PlanetCount(); ++id) {
        Planets[id].Turn(game.GameDeltaTime);
        Planets[id].ExtractParticles(game.GameDeltaTime);
        // A connection leads from the planet with its own index to the next one, so the newest
        // planet has none yet.
        if (id < std::ssize(PlanetConnections))
            PlanetConnections[id].Turn(ConnectorDegreesPerSecond * game.GameDeltaTime);
    }
    // Runs after the planets, so one that is unlocked now starts extracting in the next update. A
    // pan begun by an arrival is already picked up by the camera below.
    factory.Update();
    camera.Update(game.GameDeltaTime);
}

void Space::CreatePlanet(int color)
{
    constexpr int MoonsPerPlanet = 3;
    constexpr double Limit = SpaceConnector::PlanetLimit;

    const SpaceConnector way{.height = SpaceConnector::PlanetLength, .rotZ = game.platform.random.Range(-Limit, Limit)};
    PlanetConnections.push_back(way);
    // The way leans at most 60 degrees from straight up, so each planet lies at least 1250 *
    // cos(60°) = 625 units higher than the one before.
    Planets.push_back({.Color = color, .position = Planets.back().position + way.Reach()});
    for (int moon = 0; moon < MoonsPerPlanet; ++moon)
        CreateMoon(Planets.back());
}

void Space::CreateMoon(Planet& planet)
{
    constexpr int LeastDegreesApart = 80;
    constexpr int MostDegreesApart = 89;

    SpaceConnector& connector = planet.Moons.emplace_back().connector;
    connector.height = SpaceConnector::MoonLength;
    // The moon is already in the list, so the factor runs 1, 2, 3. If each draw were 85, the moons
    // would stand at 85, 170 and 255, the last wrapped to -105.
    connector.Turn(static_cast<double>(planet.Moons.size())
                   * game.platform.random.Range(LeastDegreesApart, MostDegreesApart + 1));
}

LargeNumber Space::PlanetBoost(const Planet& planet) const
{
    // No particles give a boost of 1, and 99 give Log10(100) + 1 = 3. Earth is handled first
    // because its Color is a picture number, not a tier that could index Particles.
    return planet.IsEarth() ? 1 : Log10(Particles[planet.Color] + 1) + 1;
}

LargeNumber Space::PlanetBoosts(int color) const
{
    LargeNumber product = 1;
    for (const Planet& planet : Planets) {
        // Planets of one colour share a tally, so two of them at 99 particles give 3 * 3 = 9.
        if (planet.Color == color)
            product *= PlanetBoost(planet);
    }
    return product;
}

void Space::CollectParticles()
{
    if (!CanCollect())
        return;
    Planet& planet = Planets[PlanetSelected];
    // The exchange takes the waiting particles and leaves 0 in one step, so none are counted
    // twice.
    Particles[planet.Color] += std::exchange(planet.record.ParticlesToCollect, 0);
}

void Space::SelectPlanet(int id)
{
    const Planet& planet = Planets.at(id);
    if (!planet.IsEarth() && !planet.record.Unlocked)
        return;
    // Choosing the selected planet again deselects it, but if one of its moons is selected, the
    // choice goes back to the planet itself.
    if (PlanetSelected == id && !planet.AMoonIsSelected())
        PlanetSelected = NothingSelected;
    else
        GoToPlanet(id);
}

void Space::SelectMoon(int id, int moon)
{
    Planet& planet = Planets.at(id);
    if (PlanetSelected == id && planet.MoonSelected == moon) {
        PlanetSelected = planet.MoonSelected = NothingSelected;
        return;
    }
    // Clears the marks on other planets too, since MoonSelected is kept per planet and changing
    // PlanetSelected does not reset it.
    ResetAllMoons();
    PlanetSelected = id;
    planet.MoonSelected = moon;
}

void Space::ResetAllMoons()
{
    for (Planet& planet : Planets)
        planet.MoonSelected = NothingSelected;
}

void Space::GoToPlanet(int id)
{
    Planet& planet = Planets.at(id);
    camera.PanTo(planet.position);
    PlanetSelected = id;
    planet.MoonSelected = NothingSelected;
}

void Space::GoToMoon(int id, int moon)
{
    Planet& planet = Planets.at(id);
    // Aims at where the moon is at the time of the call; it keeps orbiting afterwards.
    camera.PanTo(planet.position + planet.Moons.at(moon).connector.Reach());
    PlanetSelected = id;
    planet.MoonSelected = moon;
}

void Space::GoToLaunchedShip(int flight)
{
    // The argument is a position in the list of flights, not a ShipID, and it shifts when an
    // earlier flight lands.
    camera.PanTo(factory.Location(factory.LaunchedShips().at(flight)));
}

} // namespace zendrik
