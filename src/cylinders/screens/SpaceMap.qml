import QtQuick
import Kit

// The planets and the ships between them, panned by dragging and zoomed by wheel or pinch.
Box {
    id: sky

    required property QtObject map

    readonly property real zoom: map.Zoom.value
    readonly property color lineColor: Theme.alpha(Theme.secondaryText, 0.45)
    readonly property point arrowPlace: fromMiddle(Qt.point(24, height - 24))

    // In the map's units.
    readonly property real planetSize: 400
    readonly property real moonSize: 150
    readonly property real shipSize: 170

    function fromMiddle(place: point): point {
        return Qt.point(place.x - width / 2, place.y - height / 2)
    }

    // Stands at the place of its row.
    component Mark: Item {
        required property QtObject row
        property real zoom

        x: row.X.value * zoom
        y: row.Y.value * zoom
    }

    color: Theme.well
    radius: 0
    clip: true

    onArrowPlaceChanged: map.PlaceArrow(arrowPlace)

    Artwork { anchors.fill: parent; picture: "space/sky"; stretch: true }

    PinchArea {
        property point first
        property point second

        function follow(pinch: var) {
            first = sky.fromMiddle(pinch.point1)
            second = sky.fromMiddle(pinch.point2)
        }

        anchors.fill: parent

        onPinchStarted: pinch => follow(pinch)
        onPinchUpdated: pinch => {
            sky.map.Pinch(sky.fromMiddle(pinch.point1), first, sky.fromMiddle(pinch.point2), second)
            follow(pinch)
        }
        onPinchFinished: sky.map.EndPinch()

        DragHandler {
            property point last

            target: null
            onActiveChanged: last = centroid.pressPosition
            onCentroidChanged: {
                if (!active)
                    return
                sky.map.Drag(Qt.point(centroid.position.x - last.x, centroid.position.y - last.y))
                last = centroid.position
            }
        }

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: wheel => sky.map.Scroll(wheel.angleDelta.y / 120, sky.fromMiddle(point.position))
        }

        Item {
            id: followers

            readonly property real across: sky.map.FollowerOpp.value
            readonly property real down: sky.map.FollowerAdj.value
            readonly property color color: Theme.alpha(Theme.gold, 0.18)

            x: arrow.x
            y: arrow.y

            Box { y: Math.min(0, parent.down); width: 1; height: Math.abs(parent.down); radius: 0; color: parent.color }
            Box { x: Math.min(0, parent.across); y: parent.down; width: Math.abs(parent.across); height: 1; radius: 0; color: parent.color }
            SpaceLine { width: 1; height: sky.map.FollowerHyp.value; rotation: sky.map.ArrowTurn.value; color: parent.color }
        }

        Item {
            x: sky.width / 2 + sky.map.X.value
            y: sky.height / 2 + sky.map.Y.value

            Repeater {
                model: sky.map.PlanetConnections

                Mark {
                    zoom: sky.zoom

                    SpaceLine {
                        width: Math.max(0.75, 10 * sky.zoom)
                        height: parent.row.Length.value * sky.zoom
                        rotation: parent.row.Turn.value
                        color: sky.lineColor
                    }
                }
            }

            Repeater {
                model: sky.map.Planets

                Mark {
                    id: planet
                    zoom: sky.zoom

                    Glow {
                        anchors.centerIn: parent
                        width: 2 * globe.size
                        height: width
                        tint: Theme.visibleOnPanel(planet.row.Halo.tint)
                        opacity: 0.4
                    }

                    Repeater {
                        model: planet.row.Moons

                        Item {
                            id: moon

                            required property QtObject row

                            SpaceLine {
                                width: Math.max(0.5, 5 * sky.zoom)
                                height: moon.row.Length.value * sky.zoom
                                rotation: moon.row.Turn.value
                                color: sky.lineColor
                            }

                            SpaceBody {
                                widget: moon.row.Body
                                centre: Qt.point(moon.row.X.value * sky.zoom, moon.row.Y.value * sky.zoom)
                                size: sky.moonSize * sky.zoom
                                turn: moon.row.Turn.value
                            }
                        }
                    }

                    SpaceBody { id: globe; widget: planet.row.Body; size: sky.planetSize * sky.zoom; turn: planet.row.Turn.value }

                    Picture {
                        x: globe.size * 0.18
                        y: x
                        visible: planet.row.Locked.shown
                        picture: "space/locked"
                        size: globe.size * 0.28
                    }
                }
            }

            Repeater {
                model: sky.map.ShipsSpace

                Mark {
                    id: ship
                    zoom: sky.zoom

                    Picture {
                        id: hull
                        anchors.centerIn: parent
                        widget: ship.row.ShipSprite
                        size: Math.max(14, sky.shipSize * sky.zoom)
                        rotation: ship.row.Turn.value
                    }

                    Box {
                        anchors { left: hull.right; verticalCenter: hull.verticalCenter }
                        width: distance.width + Theme.gap
                        height: 14
                        color: Theme.dim

                        Caption { id: distance; anchors.centerIn: parent; widget: ship.row.ShipDistance; size: 9 }
                    }
                }
            }
        }
    }

    Item {
        id: arrow
        x: sky.width / 2 + sky.arrowPlace.x
        y: sky.height / 2 + sky.arrowPlace.y

        Box { x: -height / 2; y: x; width: 140; height: 38; radius: height / 2; color: Theme.dim; borderColor: Theme.outline; borderWidth: 1 }
        Picture { anchors.centerIn: parent; picture: "space/arrow"; size: 30; rotation: sky.map.ArrowTurn.value }
        Caption { x: 21; y: -height / 2; widget: sky.map.ArrowText; width: 92; height: 30; size: Theme.smallSize }
    }

    Card { anchors.fill: parent; color: "transparent"; radius: 0 }
}
