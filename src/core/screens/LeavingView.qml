import QtQuick
import Kit

// The loading overlay, shown while the game is on its way to the title menu.
Item {
    id: view

    required property QtObject screen

    anchors.fill: parent

    Glow { anchors.centerIn: bolt; width: 220; height: width; tint: Theme.accent; opacity: 0.25 }
    Picture { id: bolt; anchors.centerIn: parent; widget: view.screen.EnergyIcon; size: 90 }

    Caption {
        anchors { top: bolt.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        text: "Loading..."
        size: Theme.headingSize
        baseColor: Theme.secondaryText
    }
}
