import QtQuick
import Kit

Page {
    id: view

    title: "Space"
    header: PushButton { widget: view.screen.HomeButton; text: "Go Home"; picture: "spacesheet/30" }

    SpaceMap {
        anchors { fill: parent; rightMargin: side.width + Theme.radius }
        map: view.screen.Map
    }

    Item {
        id: side
        anchors.right: parent.right
        width: 220
        height: parent.height

        ShipPanel { anchors.fill: parent; screen: view.screen }
        PlanetPanel { anchors.fill: parent; screen: view.screen }
    }
}
