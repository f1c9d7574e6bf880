#pragma once

#include "core/screens/FeatureScreen.h"
#include "ui/Vector2.h"

#include <QPointF>

namespace zendrik {

/// Something on the map. Places and lengths are in the map's units, turns in degrees clockwise.
class MapMark : public FeatureScreen {
    Q_OBJECT

public:
    using FeatureScreen::FeatureScreen;

    WIDGET(Number, X)
    WIDGET(Number, Y)
    WIDGET(Number, Turn)

protected:
    /// `rotZ` is counter-clockwise, as in the rules.
    void Place(Vector2 position, double rotZ);
};

/// Lies relative to its planet, and is turned as its connector is.
class MoonMark : public MapMark {
    Q_OBJECT

public:
    MoonMark(Game& game, int planet, int moon);
    void Refresh() override;

    WIDGET(Button, Body)
    WIDGET(Number, Length)

private:
    int planet;
    int moon;
};

class PlanetMark : public MapMark {
    Q_OBJECT

public:
    PlanetMark(Game& game, int id);
    void Refresh() override;

    WIDGET(Button, Body)
    WIDGET(Image, Halo)
    WIDGET(Group, Locked)
    WIDGET(Rows, Moons)

private:
    int id;
};

class ConnectorMark : public MapMark {
    Q_OBJECT

public:
    ConnectorMark(Game& game, int id) : MapMark(game), id(id) {}
    void Refresh() override;

    WIDGET(Number, Length)

private:
    int id;
};

class LaunchedShipSpace : public MapMark {
    Q_OBJECT

public:
    LaunchedShipSpace(Game& game, int flight) : MapMark(game), flight(flight) {}
    void Refresh() override;

    WIDGET(Image, ShipSprite)
    WIDGET(Label, ShipDistance)

private:
    int flight;
};

/// The map of the Space screen. It lies where Earth is; places in the view are measured from the view's middle.
class SpaceMapScreen : public MapMark {
    Q_OBJECT

public:
    using MapMark::MapMark;
    void Refresh() override;

    Q_INVOKABLE void Drag(QPointF movement);
    Q_INVOKABLE void Scroll(double notches, QPointF pointer);
    Q_INVOKABLE void Pinch(QPointF first, QPointF firstBefore, QPointF second, QPointF secondBefore);
    Q_INVOKABLE void EndPinch();
    Q_INVOKABLE void PlaceArrow(QPointF place);

    WIDGET(Number, Zoom)
    WIDGET(Rows, PlanetConnections)
    WIDGET(Rows, Planets)
    WIDGET(Rows, ShipsSpace)

    /// From the arrow to the last planet, in the view's units: across, down, and straight there.
    WIDGET(Number, FollowerOpp)
    WIDGET(Number, FollowerAdj)
    WIDGET(Number, FollowerHyp)
    WIDGET(Number, ArrowTurn)
    WIDGET(Label, ArrowText)

private:
    void RefreshArrow();

    Vector2 arrow;
};

} // namespace zendrik
