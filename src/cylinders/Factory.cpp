/*
 * Runs the flights from launch to arrival. Build pays for a ship, records its flight and has Space
 * create the planet it heads for; Update advances the flights and unlocks each planet on arrival.
 * Flights refer to planets by index, so this state and the planets must be reset together.
 */
#include "cylinders/Factory.h"

#include "cylinders/Space.h"
#include "platform/Logger.h"

#include <fmt/core.h>

#include <cmath>

namespace zendrik {

void Factory::StartFactory()
{
    PlanetColors = {};
    flights.clear();
}

void Factory::Update()
{
    const auto hasArrived = [](const LaunchedShip& ship) { return ship.CurrentTime >= ship.MaxTime; };
    for (LaunchedShip& ship : flights) {
        ship.CurrentTime += game.RealDeltaTime;
        if (hasArrived(ship))
            Arrived(ship);
    }
    // Landed flights go only after the loop, as erasing within it would upset the iteration.
    std::erase_if(flights, hasArrived);
}

double Factory::ShipTimes(int type) const
{
    constexpr double RedSecondsPerPlanet = 120;

    if (game.space.PlanetSelected == NothingSelected)
        return 0;
    // Doubles with each type and grows with the planets: type 2 with 3 planets takes 4 * 120 * 3 =
    // 1440 seconds.
    return std::exp2(type) * RedSecondsPerPlanet * game.space.PlanetCount();
}

void Factory::Build(int type)
{
    if (!CanBuild(type))
        return;
    // Must come before the count goes up, since ShipCost reads it: the first ship of a type costs
    // 1, the second 10, the third 100. PlanetCount is likewise read before CreatePlanet, when it
    // equals the index the new planet will get.
    data().Items[type] -= ShipCost(type);
    // The new planet does not count towards its own flight time.
    flights.push_back({.ShipID = type, .PlanetDest = game.space.PlanetCount(), .MaxTime = ShipTimes(type)});
    game.space.CreatePlanet(type);
    ++PlanetColors[type];
}

Vector2 Factory::Destination(const LaunchedShip& ship) const
{
    return game.space.Planets.at(ship.PlanetDest).position;
}

double Factory::MilesLeft(const LaunchedShip& ship) const
{
    return SpaceConnector::Along(Destination(ship) - Location(ship)).height * MilesPerMapUnit;
}

void Factory::Arrived(const LaunchedShip& ship)
{
    game.platform.log.Line(fmt::format("Arrived At: {}", ship.PlanetDest));
    game.space.Planets.at(ship.PlanetDest).record.Unlocked = true;
    game.space.GoToPlanet(ship.PlanetDest);
}

} // namespace zendrik
