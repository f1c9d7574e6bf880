import QtQuick
import Kit

Control {
    id: tile

    required property QtObject row
    readonly property bool on: row.Knob.value > 0

    widget: row.Change
    height: 40
    baseColor: Theme.card

    Picture {
        id: icon
        anchors { left: parent.left; leftMargin: Theme.radius; verticalCenter: parent.verticalCenter }
        picture: tile.widget.picture
        size: Math.min(0.55 * tile.height, 30)
        tint: picture.startsWith("glyphs/") ? Theme.info : "white"
    }

    Caption {
        anchors { left: icon.right; right: end.left; bottom: parent.verticalCenter; margins: Theme.radius; bottomMargin: -1 }
        height: 17
        text: tile.widget.text
    }

    Caption {
        anchors { left: icon.right; right: end.left; top: parent.verticalCenter; margins: Theme.radius; topMargin: 1 }
        height: 15
        widget: tile.row.StatusText
        bold: true
        baseColor: tile.on || !tile.row.Knob.shown ? Theme.accent : Theme.secondaryText
    }

    Item {
        id: end
        anchors { right: parent.right; rightMargin: Theme.radius; verticalCenter: parent.verticalCenter }
        width: 28
        height: 16

        Toggle { visible: tile.row.Knob.shown; on: tile.on }
        Picture { anchors.centerIn: parent; visible: !tile.row.Knob.shown; picture: "glyphs/repeat"; size: 16; tint: Theme.secondaryText }
    }
}
