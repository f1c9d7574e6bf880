import QtQuick
import Kit

// The items on their bench, each feeding the one on its left, down to what they all make.
Card {
    id: bench

    required property QtObject screen

    readonly property real pitch: (width - 2 * Theme.radius) / (screen.NormalStats.count + 1)
    readonly property real side: Math.min(pitch - 8, height - 24)

    color: Theme.well

    Row {
        id: items
        anchors { centerIn: parent; verticalCenterOffset: -3 }

        Item {
            width: bench.pitch
            height: bench.side

            Glow { anchors.centerIn: parent; width: bench.side * 1.5; height: width; tint: Theme.accent; opacity: 0.5 }
            Picture { anchors.centerIn: parent; widget: bench.screen.Outcome; size: bench.side }
        }

        Repeater {
            model: bench.screen.NormalStats

            Item {
                id: link

                required property QtObject row

                readonly property color tint: row.Information.shown ? Theme.visibleOnPanel(row.Glow.tint) : Theme.secondaryText

                width: bench.pitch
                height: bench.side
                opacity: row.Information.shown ? 1 : 0.3

                Glow {
                    anchors.centerIn: parent
                    visible: link.row.Information.shown
                    width: bench.side * 1.5
                    height: width
                    tint: link.tint
                    opacity: 0.4
                }

                Picture { anchors.centerIn: parent; widget: link.row.Icon; size: bench.side }

                Picture {
                    anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter }
                    picture: "glyphs/left"
                    tint: link.tint
                    size: 12
                }
            }
        }
    }

    Box {
        anchors { left: items.left; right: items.right; top: items.bottom }
        height: 5
        radius: 2.5
        color: Theme.selected
    }
}
