import QtQuick
import Kit

Page {
    id: view

    title: "Unlockables"

    TileGrid {
        id: grid

        readonly property int rowCount: Math.max(1, Math.ceil(view.screen.RowsShown.value / columns))
        readonly property real tileHeight: (parent.height - spacing * (rowCount - 1)) / rowCount

        columns: 4

        Repeater {
            model: view.screen.UnlockablesList

            Card {
                id: goal

                required property QtObject row
                readonly property bool locked: row.Lock.shown

                visible: row.shown
                width: grid.tileWidth
                height: grid.tileHeight
                tint: locked ? "white" : Theme.alpha(Theme.info, 0.5)

                Item {
                    id: stage

                    readonly property real side: Math.min(0.7 * width, height)

                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: name.top; topMargin: Theme.smallGap }

                    Glow {
                        anchors.centerIn: parent
                        visible: !goal.locked
                        width: 1.2 * stage.side
                        height: width
                        tint: Theme.info
                        opacity: 0.4
                    }

                    // The picture lights up from the bottom as the goal comes nearer.
                    Picture { anchors.centerIn: parent; size: stage.side; picture: goal.row.Icon.picture; tint: "#59618c" }
                    Picture { anchors.centerIn: parent; size: stage.side; widget: goal.row.Icon; fill: goal.row.Fill.fill }
                }

                Picture {
                    anchors { right: parent.right; top: parent.top; margins: Theme.radius }
                    size: 13
                    picture: goal.locked ? "glyphs/lock" : "glyphs/check"
                    tint: goal.locked ? Theme.secondaryText : Theme.info
                }

                Caption {
                    id: name
                    anchors { left: bar.left; right: bar.right; bottom: bar.top }
                    widget: goal.row.Title
                    height: 20
                    bold: true
                    centered: true
                }

                Bar {
                    id: bar
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap }
                    widget: goal.row.Fill
                    height: 24
                    captioned: true

                    Caption {
                        anchors { fill: parent; leftMargin: 3; rightMargin: 3 }
                        widget: goal.row.Progress
                        size: Theme.smallSize
                        centered: true
                        wrap: false
                    }
                }
            }
        }
    }
}
