/*
 * Holds the geometry of connector lines and the motion and particle output of a planet. Angles
 * pass through Wrapped whenever they are computed or turned, which keeps them in one range however
 * long the game runs.
 */
#include "cylinders/Planet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zendrik {
namespace {

constexpr double FullTurn = 360;
constexpr double RadiansPerDegree = 2 * std::numbers::pi / FullTurn;

// Brings an angle above -180 and to at most 180: 270 becomes -90, and -180 becomes 180.
double Wrapped(double degrees)
{
    return degrees - FullTurn * std::ceil(degrees / FullTurn - 0.5);
}

} // namespace

SpaceConnector SpaceConnector::Along(Vector2 way)
{
    const double length = std::hypot(way.x, way.y);
    // The signs match Reach, where straight up is negative y, so the two undo each other: (3, -4)
    // gives height 5 and about -36.87 degrees, and back. A way of no length gets 0 degrees, as its
    // direction is undefined.
    return {.height = length, .rotZ = length > 0 ? Wrapped(std::atan2(-way.x, -way.y) / RadiansPerDegree) : 0};
}

Vector2 SpaceConnector::Reach() const
{
    return {-height * std::sin(rotZ * RadiansPerDegree), -height * std::cos(rotZ * RadiansPerDegree)};
}

void SpaceConnector::Turn(double degrees)
{
    rotZ = Wrapped(rotZ + degrees);
}

int MoonData::ShipCount() const
{
    return static_cast<int>(std::ranges::count(Ships, true));
}

int MoonData::Boosters() const
{
    return static_cast<int>(std::ranges::count(Buildings, Building::Booster));
}

int MoonData::Generators() const
{
    return static_cast<int>(std::ranges::count(Buildings, Building::Generator));
}

std::string Planet::Name() const
{
    return fmt::format(R"(<sprite="spacesheet" index={}>)", Color);
}

void Planet::Turn(double seconds)
{
    constexpr double SpinDegreesPerSecond = 1;
    constexpr double OrbitDegreesPerSecond = 2;

    spin = Wrapped(spin + SpinDegreesPerSecond * seconds);
    for (Moon& moon : Moons)
        moon.connector.Turn(OrbitDegreesPerSecond * seconds);
}

void Planet::ExtractParticles(double seconds)
{
    // Frame steps that add up to the time may fall a rounding error short of it.
    constexpr double Tolerance = 1e-6;

    // The timer stands still until the planet is unlocked, so no time is saved up beforehand.
    if (!record.Unlocked)
        return;
    ParticleExtractionTime += seconds;
    if (ParticleExtractionTime < ParticleExtractionMaxTime - Tolerance)
        return;
    // Time beyond the limit is dropped, so one call adds a single ParticleProduction at most, even
    // for a step of 25 seconds.
    ParticleExtractionTime = 0;
    record.ParticlesToCollect += ParticleProduction;
}

} // namespace zendrik
