import QtQuick
import Kit

// A row of the Fire screen's list: its Button's picture and text, and at the far end whatever it is given.
Control {
    id: tile

    default property alias marks: end.data

    width: parent.width
    height: 48
    baseColor: Theme.card

    Picture {
        id: emblem
        anchors { left: parent.left; leftMargin: Theme.radius; verticalCenter: parent.verticalCenter }
        picture: tile.widget.picture
    }

    Caption {
        anchors { left: emblem.right; right: end.left; top: parent.top; bottom: parent.bottom }
        anchors { margins: 2; leftMargin: Theme.radius }
        text: tile.widget.text
    }

    Item {
        id: end
        anchors { right: parent.right; rightMargin: Theme.radius }
        width: 42
        height: parent.height
    }
}
