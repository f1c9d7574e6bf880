/*
 * Copies the state of the space map into marks for the view, and hands the player's gestures to
 * the camera. A refresh places the whole map by the camera, fits the number of marks to the game
 * and then refreshes them; a planet's mark refreshes its moons. Marks keep indices and look their
 * object up each time, so they hold no pointer into a vector that may move its elements. The marks
 * use map units, the arrow view units.
 */
#include "cylinders/screens/SpaceMapScreen.h"

#include "cylinders/Space.h"
#include "cylinders/screens/SpaceLook.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

Vector2 ToVector(QPointF point)
{
    return {point.x(), point.y()};
}

} // namespace

void MapMark::Place(Vector2 position, double rotZ)
{
    X.SetValue(position.x);
    Y.SetValue(position.y);
    Turn.SetValue(-rotZ);
}

MoonMark::MoonMark(Game& game, int planet, int moon) : MapMark(game), planet(planet), moon(moon)
{
    Body.setObjectName(QString("Planet%1Moon%2").arg(planet).arg(moon));
    Body.SetPicture(SpaceIcon(SpacePicture::Moons, game.space.Planets.at(planet).Color));
    Body.OnPress([&game, planet, moon] { game.space.SelectMoon(planet, moon); });
}

void MoonMark::Refresh()
{
    const Planet& owner = game.space.Planets.at(planet);
    const SpaceConnector& connector = owner.Moons.at(moon).connector;
    Place(connector.Reach(), connector.rotZ);
    Length.SetValue(connector.height);
    Body.SetSelected(owner.MoonSelected == moon);
}

PlanetMark::PlanetMark(Game& game, int id) : MapMark(game), id(id)
{
    const Planet& planet = game.space.Planets.at(id);
    Body.setObjectName(QString("Planet%1").arg(id));
    Body.SetPicture(SpaceIcon(SpacePicture::Planets, planet.Color));
    Body.OnPress([&game, id] { game.space.SelectPlanet(id); });
    // Earth has a blue halo whatever its colour.
    Halo.SetTint(ItemColors[planet.IsEarth() ? ItemTier::Blue : planet.Color]);
    // The moons are counted only here, so a planet must have all of them before its mark is made.
    Moons.Resize<MoonMark>(static_cast<int>(planet.Moons.size()), game, id);
}

void PlanetMark::Refresh()
{
    const Planet& planet = game.space.Planets.at(id);
    Place(planet.position, planet.spin);
    // While a moon is selected its own mark shows it, and the planet's does not.
    Body.SetSelected(game.space.PlanetSelected == id && !planet.AMoonIsSelected());
    Locked.SetShown(!planet.record.Unlocked);
    Moons.Refresh();
}

void ConnectorMark::Refresh()
{
    const SpaceConnector& connector = game.space.PlanetConnections.at(id);
    Place(game.space.Planets.at(id).position, connector.rotZ);
    Length.SetValue(connector.height);
}

void LaunchedShipSpace::Refresh()
{
    const Factory& factory = game.space.factory;
    const LaunchedShip& ship = factory.LaunchedShips().at(flight);
    // The turn follows the line from the map's origin to the destination, so it does not depend on
    // how far the ship has come.
    Place(factory.Location(ship), SpaceConnector::Along(factory.Destination(ship)).rotZ);
    ShipSprite.SetPicture(SpaceIcon(SpacePicture::Ships, ship.ShipID));
    ShipDistance.SetText(Notate(factory.MilesLeft(ship), WholeDigits) + " Miles");
}

void SpaceMapScreen::Refresh()
{
    const Space& space = game.space;
    // The map's origin is carried into the view here, so a moving camera changes this place and
    // the zoom but none of the marks' own places.
    Place(space.camera.InView({}), 0);
    Zoom.SetValue(space.camera.Zoom());

    // The lists are resized before they are refreshed, because marks look up their index with
    // `at`, which throws for a mark beyond the end.
    PlanetConnections.Resize<ConnectorMark>(static_cast<int>(space.PlanetConnections.size()), game);
    Planets.Resize<PlanetMark>(space.PlanetCount(), game);
    ShipsSpace.Resize<LaunchedShipSpace>(static_cast<int>(space.factory.LaunchedShips().size()), game);
    for (Rows* marks : {&PlanetConnections, &Planets, &ShipsSpace})
        marks->Refresh();
    // `RefreshArrow` takes the last planet with `back`, which must not be called on an empty
    // vector.
    if (!space.Planets.empty())
        RefreshArrow();
}

void SpaceMapScreen::RefreshArrow()
{
    const SpaceCamera& camera = game.space.camera;
    const Planet& last = game.space.Planets.back();
    const Vector2 way = camera.InView(last.position) - arrow;
    const SpaceConnector line = SpaceConnector::Along(way);

    FollowerOpp.SetValue(way.x);
    FollowerAdj.SetValue(way.y);
    FollowerHyp.SetValue(line.height);
    // A line of no length has no direction, so the arrow keeps its last turn.
    if (line.height > 0)
        ArrowTurn.SetValue(-line.rotZ);
    // Dividing by the zoom turns view units into map units: 100 at a zoom of 0.2 are 500 map
    // units, which are then turned into miles.
    ArrowText.SetText(fmt::format("{} Miles\nFrom {}",
                                  Notate(line.height * MilesPerMapUnit / camera.Zoom(), WholeDigits), last.Name()));
}

void SpaceMapScreen::Drag(QPointF movement)
{
    game.space.camera.Drag(ToVector(movement));
}

void SpaceMapScreen::Scroll(double notches, QPointF pointer)
{
    game.space.camera.Scroll(notches, ToVector(pointer));
}

void SpaceMapScreen::Pinch(QPointF first, QPointF firstBefore, QPointF second, QPointF secondBefore)
{
    const Touch touches[] = {{.position = ToVector(first), .movement = ToVector(first - firstBefore)},
                             {.position = ToVector(second), .movement = ToVector(second - secondBefore)}};
    game.space.camera.Pinch(touches);
}

void SpaceMapScreen::EndPinch()
{
    // No touches are fewer than two, which ends the gesture.
    game.space.camera.Pinch({});
}

void SpaceMapScreen::PlaceArrow(QPointF place)
{
    arrow = ToVector(place);
}

} // namespace zendrik

#include "moc_SpaceMapScreen.cpp"
