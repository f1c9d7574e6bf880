/*
 * Declares the Space screen and the rows of its two ship lists. Each row is tied for life to an
 * index given to its constructor, and reads the game anew when refreshed. Refreshing `SpaceScreen`
 * reaches the map and the rows on show, so its owner has nothing else to call.
 */
#pragma once

#include "cylinders/screens/SpaceMapScreen.h"

namespace zendrik {

// Only pointers and references to it are used here, so the declaration is enough.
struct Planet;

class BuildShip : public FeatureScreen {
    Q_OBJECT

public:
    BuildShip(Game& game, int type);
    void Refresh() override;

    WIDGET(Button, BuildButton)
    WIDGET(Image, ShipBG)
    WIDGET(Label, Title)
    WIDGET(Label, Desc)
    WIDGET(Label, Cost)
    WIDGET(Label, Time)

private:
    // Both the ship's type and the colour of the planet it unlocks.
    int type;
};

/// Shows whichever flight has its place in the list.
class LaunchedShipRow : public FeatureScreen {
    Q_OBJECT

public:
    LaunchedShipRow(Game& game, int flight);
    void Refresh() override;

    WIDGET(Button, BG)
    WIDGET(Image, Fill)
    WIDGET(Image, Ship)
    WIDGET(Image, DestIcon)
    WIDGET(Label, Name)
    WIDGET(Label, Time)
    WIDGET(Label, Desc)

private:
    // An index into the factory's `LaunchedShips`, which must still reach that far when `Refresh`
    // runs.
    int flight;
};

/// The map, and beside it either the ships or the selected planet.
class SpaceScreen : public FeatureScreen {
    Q_OBJECT
    Q_PROPERTY(QObject* Map READ GetMap CONSTANT)

public:
    explicit SpaceScreen(Game& game);
    void Refresh() override;
    QObject* GetMap() { return &map; }

    WIDGET(Button, HomeButton)

    WIDGET(Group, ShipInformation)
    WIDGET(Button, LauncherButton)
    WIDGET(Button, LaunchedButton)
    WIDGET(Group, ShipLauncher)
    WIDGET(Rows, BuildShips)
    WIDGET(Group, LaunchedPanel)
    WIDGET(Rows, LaunchedShips)

    WIDGET(Group, PlanetInformation)
    WIDGET(Image, PlanetInformationIcon)
    WIDGET(Image, Portrait)
    WIDGET(Label, PlanetNameText)
    WIDGET(Label, ParticleExtractionText)
    WIDGET(Label, ParticleExtractionInformationText)
    WIDGET(Image, ParticleExtractionFill)
    WIDGET(Button, CollectButton)

private:
    void RefreshShips();
    void RefreshPlanet(const Planet& planet);
    std::string NameText(const Planet& planet) const;

    // Made from the `game` of the base class, which is ready before any member is built.
    SpaceMapScreen map{game};
};

} // namespace zendrik
