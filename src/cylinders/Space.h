#pragma once

#include "core/Feature.h"
#include "cylinders/Factory.h"
#include "cylinders/Planet.h"
#include "cylinders/SpaceCamera.h"

namespace zendrik {

/// What the planets of each colour are meant to boost. Only the Energy reads its boost.
constexpr auto PlanetTypes =
    Table<const char*>({"Energy Gain", "Crafting Speed", "Research Speed", "Crafting Count", "Ship Speed",
                        "Planet Boost", "Golden Cylinder Gains", "Gravity Gains", "Game Speed"});

enum class ShipPage { Launcher, Launched };

/// The Cylinders layer's map: a chain of planets from Earth, their moons, and the particles that they yield.
/// It is empty until `StartSpace`, which the boot does not call, and nothing of it is saved.
class Space : public Feature {
public:
    static constexpr int Earth = 0;

    using Feature::Feature;

    /// Starts afresh, with Earth alone and selected.
    void StartSpace();
    void Update();

    int PlanetCount() const { return static_cast<int>(Planets.size()); }
    /// Adds a locked planet and its moons at the end of the chain.
    void CreatePlanet(int color);

    LargeNumber PlanetBoost(const Planet& planet) const;
    /// The product of the boosts of all planets of that colour.
    LargeNumber PlanetBoosts(int color) const;
    /// Null while Earth or nothing is selected.
    const Planet* InspectedPlanet() const { return PlanetSelected > Earth ? &Planets.at(PlanetSelected) : nullptr; }
    bool CanCollect() const { return InspectedPlanet() && InspectedPlanet()->record.ParticlesToCollect > 0; }
    void CollectParticles();

    /// Selecting what is selected clears the selection.
    void SelectPlanet(int id);
    void SelectMoon(int id, int moon);

    /// Pans there and selects it.
    void GoToPlanet(int id);
    void GoToMoon(int id, int moon);
    void GoHome() { GoToPlanet(Earth); }
    /// Pans there and keeps the selection.
    void GoToLaunchedShip(int flight);
    void ShipNavigate(ShipPage page) { shipPage = page; }

    /// Earth, then the others in the order of their making.
    std::vector<Planet> Planets;
    /// Each starts at the planet of its index, and at first leads to the next.
    std::vector<SpaceConnector> PlanetConnections;
    int PlanetSelected = NothingSelected;
    /// Collected, of each colour.
    Array<LargeNumber, TierCount> Particles{};
    ShipPage shipPage = ShipPage::Launcher;

    Factory factory{game};
    SpaceCamera camera;

private:
    void CreateMoon(Planet& planet);
    void ResetAllMoons();
};

} // namespace zendrik
