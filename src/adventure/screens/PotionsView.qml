import QtQuick
import Kit

Page {
    id: view

    title: "Potions"
    header: [
        Caption {
            widget: view.screen.PotionsPerBrewText
            width: 260
            height: Theme.controlHeight
            size: Theme.figureSize
            baseColor: Theme.accent
            horizontalAlignment: Text.AlignRight
        },
        Item { width: Theme.smallGap; height: 1 },
        PushButton { widget: view.screen.ToggleAllAutosButton }
    ]

    ScrollArea {
        id: cauldrons
        width: parent.width - stock.width - 3
        height: parent.height

        // Each potion has a row of two cauldrons, which grow while there are few of them.
        TileGrid {
            readonly property int rowCount: Math.max(1, view.screen.PotionsStatsList.count)
            readonly property real rowRoom: (cauldrons.height + spacing) / rowCount - spacing
            readonly property bool tall: rowRoom > 230

            columns: 2

            Repeater {
                model: view.screen.CauldronsList

                Cauldron { width: parent.tileWidth; height: Math.max(122, Math.min(parent.rowRoom, 360)); tall: parent.tall }
            }
        }
    }

    Item {
        id: stock
        anchors.right: parent.right
        width: parent.width * 0.3
        height: parent.height

        ScrollArea {
            id: potions
            width: parent.width
            height: Math.min(contentHeight, parent.height - tubes.height - Theme.smallGap)

            Repeater {
                model: view.screen.PotionsStatsList

                Card {
                    id: potion

                    required property QtObject row

                    width: parent.width
                    height: 58

                    Picture {
                        id: bottle
                        anchors { left: parent.left; leftMargin: 3; verticalCenter: parent.verticalCenter }
                        widget: potion.row.Icon
                        size: 38
                    }

                    Column {
                        anchors { left: bottle.right; right: parent.right; margins: 4; verticalCenter: parent.verticalCenter }

                        Caption { widget: potion.row.Current; width: parent.width; height: 16; size: Theme.figureSize; bold: true }
                        Caption { widget: potion.row.Production; width: parent.width; height: 21; size: Theme.smallSize; baseColor: Theme.accent }
                        Caption { widget: potion.row.PerPotion; width: parent.width; height: 12; size: 9; baseColor: Theme.secondaryText }
                    }
                }
            }
        }

        Card {
            id: tubes
            anchors { top: potions.bottom; topMargin: Theme.smallGap }
            width: parent.width - Theme.smallGap
            height: Math.min(tubeList.contentHeight + 2 * tubeList.y, parent.height * 0.36)

            ScrollArea {
                id: tubeList
                anchors { fill: parent; margins: 3 }
                spacing: 0

                Repeater {
                    model: view.screen.TubesStatsList

                    Row {
                        id: tube

                        required property QtObject row

                        width: parent.width

                        Picture { id: glass; anchors.verticalCenter: parent.verticalCenter; widget: tube.row.Icon; width: 39; height: 23 }
                        Caption { widget: tube.row.Current; width: parent.width - glass.width; height: 28; size: Theme.smallSize }
                    }
                }
            }
        }
    }
}
