#pragma once

#include "core/Feature.h"
#include "ui/Vector2.h"

#include <vector>

namespace zendrik {

/// A ship on its way from Earth. Times are real seconds.
struct LaunchedShip {
    /// From 0 to 1. A flight that takes no time is over from the start.
    double Progress() const { return CurrentTime < MaxTime ? CurrentTime / MaxTime : 1; }

    int ShipID = 0;
    int PlanetDest = 0;
    double MaxTime = 0;
    double CurrentTime = 0;
};

/// Builds ships, one type for each tier, and flies each to a new planet of its colour. Nothing of it is saved.
class Factory : public Feature {
public:
    using Feature::Feature;

    void StartFactory();
    void Update();

    bool IsOffered(int type) const { return type < data().HighestResearch; }
    LargeNumber ShipCost(int type) const { return Pow(10, PlanetColors[type]); }
    /// The flight time of a ship that is built now.
    double ShipTimes(int type) const;
    bool CanBuild(int type) const { return data().Items[type] >= ShipCost(type); }
    void Build(int type);

    /// In the order of their launch.
    const std::vector<LaunchedShip>& LaunchedShips() const { return flights; }
    /// On the map.
    Vector2 Location(const LaunchedShip& ship) const { return Destination(ship) * ship.Progress(); }
    Vector2 Destination(const LaunchedShip& ship) const;
    double MilesLeft(const LaunchedShip& ship) const;

private:
    void Arrived(const LaunchedShip& ship);

    /// Ships built of each type.
    Array<int, TierCount> PlanetColors{};
    std::vector<LaunchedShip> flights;
};

} // namespace zendrik
