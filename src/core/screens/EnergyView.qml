import QtQuick
import Kit

Column {
    id: view

    required property QtObject screen

    anchors { fill: parent; margins: Theme.smallGap; topMargin: Theme.radius }

    // The longest amounts take two lines, parted after a hyphen.
    Caption {
        widget: view.screen.EnergyText
        width: parent.width
        height: 26
        size: Theme.titleSize
        bold: true
        centered: true
    }

    Caption {
        widget: view.screen.EnergyTextPerSec
        width: parent.width
        height: 20
        size: Theme.figureSize
        centered: true
    }
}
