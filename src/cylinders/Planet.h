#pragma once

#include "core/Array.h"
#include "core/LargeNumber.h"
#include "ui/Vector2.h"

#include <string>
#include <vector>

namespace zendrik {

/// Where each family begins in the space sheet; a colour is added to it.
namespace SpacePicture {
enum : int { Planets = 0, Moons = 9, Ships = 18, Earth = 30 };
}

constexpr int NothingSelected = -1;
constexpr double MilesPerMapUnit = 500;

/// A line from a planet's centre.
struct SpaceConnector {
    static constexpr double PlanetLength = 1'250;
    static constexpr double MoonLength = 500;
    /// How far the way to a new planet may lean to either side, in degrees.
    static constexpr double PlanetLimit = 60;

    /// The line that runs along `way`.
    static SpaceConnector Along(Vector2 way);

    /// From the line's start to its far end.
    Vector2 Reach() const;
    void Turn(double degrees);

    double height = 0;
    /// Degrees counter-clockwise from straight up, above -180 and at most 180.
    double rotZ = 0;
};

struct MoonData {
    enum class Building { None, Generator, Booster };

    int ShipCount() const;
    int Boosters() const;
    int Generators() const;

    Array<Building, 4> Buildings{};
    Array<bool, 2> Ships{};
};

struct Moon {
    static constexpr double MoonBoost = 1;

    /// The moon sits at its far end.
    SpaceConnector connector;
    MoonData record;
};

struct PlanetData {
    LargeNumber ParticlesToCollect;
    /// Its ship has arrived.
    bool Unlocked = false;
};

struct Planet {
    static constexpr int ParticleProduction = 1;
    static constexpr double ParticleExtractionMaxTime = 10;

    bool IsEarth() const { return Color == SpacePicture::Earth; }
    bool AMoonIsSelected() const { return MoonSelected != NothingSelected; }
    /// A planet goes by its picture: this is a sprite tag.
    std::string Name() const;

    void Turn(double seconds);
    void ExtractParticles(double seconds);

    /// A tier, or `SpacePicture::Earth`.
    int Color = SpacePicture::Earth;
    /// On the map, whose origin is Earth.
    Vector2 position;
    /// Degrees counter-clockwise.
    double spin = 0;
    std::vector<Moon> Moons;
    int MoonSelected = NothingSelected;
    double ParticleExtractionTime = 0;
    PlanetData record;
};

} // namespace zendrik
