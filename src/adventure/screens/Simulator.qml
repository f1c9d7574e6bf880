import QtQuick
import Kit

Control {
    id: simulator

    required property QtObject row
    readonly property bool running: row.ContentPanel.shown

    widget: row.SimulatorPanel
    baseColor: running ? Theme.card : Theme.sideBar

    ZoneWindow {
        id: scenery
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 4 }
        widget: simulator.row.Background
        width: 82
        shade: simulator.running ? 0 : 0.7

        Picture { anchors.centerIn: parent; visible: !simulator.running; picture: "glyphs/lock"; size: 20; tint: Theme.secondaryText }
    }

    Caption { anchors.fill: content; widget: simulator.row.LockText; baseColor: Theme.secondaryText }

    Item {
        id: content
        anchors { left: scenery.right; right: parent.right; margins: Theme.radius; verticalCenter: parent.verticalCenter }
        height: 48
        visible: simulator.running

        Caption { id: title; widget: simulator.row.Title; width: parent.width / 2; height: 30; bold: true }

        Caption {
            anchors { left: title.right; right: parent.right }
            widget: simulator.row.Reward
            height: title.height
            size: Theme.figureSize
            bold: true
            horizontalAlignment: Text.AlignRight
        }

        Bar {
            anchors.bottom: parent.bottom
            widget: simulator.row.FetchFill
            width: parent.width
            height: 15
            captioned: true

            Caption { anchors.fill: parent; widget: simulator.row.FetchingText; size: 9; centered: true }
        }

        BadgeDot { anchors { right: parent.right; rightMargin: -3 } widget: simulator.row.Badge }
    }
}
