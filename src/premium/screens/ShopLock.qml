import QtQuick
import Kit

// Covers what is not on sale yet, and tells what it takes.
Box {
    property alias label: requirement.widget

    radius: Theme.radius
    color: Theme.well
    borderColor: Theme.outline
    borderWidth: 1

    Picture {
        id: padlock
        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        picture: "glyphs/lock"
        size: 20
        tint: Theme.secondaryText
    }

    Caption {
        id: requirement
        anchors { fill: parent; margins: 4; leftMargin: padlock.x + padlock.width + Theme.radius }
        baseColor: Theme.secondaryText
        centered: true
    }
}
