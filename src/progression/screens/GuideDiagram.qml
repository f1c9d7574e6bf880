import QtQuick
import Kit

// The head of a page: its title over a row of pictures that shows what leads to what.
Card {
    id: diagram

    required property QtObject screen

    color: Theme.selected
    bottomColor: Theme.well

    Caption {
        id: title
        y: 4
        width: parent.width
        height: 26
        widget: diagram.screen.PageTitle
        size: 16
        bold: true
        centered: true
    }

    Row {
        id: stations
        anchors { fill: parent; margins: Theme.smallGap; topMargin: title.y + title.height + 2 }

        Repeater {
            model: diagram.screen.Diagram

            Item {
                id: station

                required property QtObject row
                required property int index

                width: stations.width / Math.max(1, diagram.screen.Diagram.count)
                height: stations.height

                Glow { anchors { fill: icon; margins: -Theme.gap } tint: Theme.accent; opacity: 0.22 }

                Picture {
                    id: icon
                    anchors { centerIn: parent; verticalCenterOffset: -name.height / 2 }
                    widget: station.row.Icon
                    size: Math.min(parent.height - name.height - 6, parent.width * 0.62)
                }

                Picture {
                    x: -width / 2
                    anchors.verticalCenter: icon.verticalCenter
                    visible: station.index > 0
                    picture: "glyphs/right"
                    size: 14
                    tint: Theme.accent
                }

                Caption {
                    id: name
                    anchors.top: icon.bottom
                    width: parent.width
                    height: 20
                    widget: station.row.Heading
                    size: Theme.smallSize
                    centered: true
                }
            }
        }
    }
}
