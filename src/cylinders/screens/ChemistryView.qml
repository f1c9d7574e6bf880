import QtQuick
import Kit

Page {
    id: view

    title: "Periodic Table"
    header: Repeater {
        model: view.screen.StateLegend

        Caption {
            required property QtObject row

            visible: table.visible
            width: 44
            height: Theme.controlHeight
            text: row.Name.text
            baseColor: row.Swatch.tint
            bold: true
            centered: true
        }
    }

    Item {
        id: table

        readonly property int columnCount: 18
        readonly property int shellCount: 7
        readonly property real gap: 2
        readonly property real labelHeight: 32
        readonly property real columnStep: (width + gap) / columnCount
        readonly property real rowStep: (height - labelHeight) / shellCount

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.min(parent.height, width * 0.7)
        visible: view.screen.TablePanel.shown

        Repeater {
            model: view.screen.Columns

            Column {
                id: group

                required property QtObject row
                required property int index

                x: index * table.columnStep
                anchors.bottom: table.bottom
                width: table.columnStep - table.gap
                spacing: table.gap

                Caption {
                    widget: group.row.ColumnInfoText
                    width: group.width
                    height: table.labelHeight
                    size: Theme.tinySize
                    baseColor: Theme.secondaryText
                    centered: true
                }

                Repeater {
                    model: group.row.Elements

                    ElementCell { width: group.width; height: table.rowStep - table.gap }
                }
            }
        }

        // In the bay above the transition metals.
        Card {
            x: 2.5 * table.columnStep
            y: (3 * table.rowStep - height) / 2
            width: 9 * table.columnStep
            height: legend.height + 2 * Theme.gap

            Grid {
                id: legend
                anchors { left: parent.left; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                columns: 3

                Repeater {
                    model: view.screen.Legend

                    Item {
                        id: entry

                        required property QtObject row

                        width: legend.width / legend.columns
                        height: table.rowStep / 2

                        Box { anchors.verticalCenter: parent.verticalCenter; width: 9; height: 9; radius: 3; color: entry.row.Swatch.tint }
                        Caption { anchors { fill: parent; leftMargin: 14 } widget: entry.row.Name; size: Theme.smallSize }
                    }
                }
            }
        }
    }
}
