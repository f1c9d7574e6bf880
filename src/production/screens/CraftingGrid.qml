import QtQuick
import Kit

// The crafters. It has the columns that the keys count with, and keeps the selected crafter in sight.
ScrollArea {
    id: area

    required property QtObject screen

    readonly property real leastTileHeight: 96
    readonly property real mostTileHeight: 120
    readonly property int rowsInSight: Math.max(1, Math.min(Math.round((height + grid.spacing) / (leastTileHeight + grid.spacing)), 4))
    // The tiles grow into what is left under the rows in sight, so that no empty band stands above the panel below.
    readonly property real tileHeight: Math.max(leastTileHeight, Math.min((height + grid.spacing) / rowsInSight - grid.spacing, mostTileHeight))
    readonly property real selectedY: Math.floor(screen.SlotSelected.value / grid.columns) * (tileHeight + grid.spacing)

    function showSelected() {
        contentY = Math.min(selectedY, Math.max(contentY, selectedY + tileHeight - height))
    }

    onSelectedYChanged: showSelected()
    onContentHeightChanged: returnToBounds()

    // Also a slot that was selected already, but has been scrolled away from.
    Connections {
        target: area.screen.SlotChosen
        function onPlayed() { area.showSelected() }
    }

    Item {
        width: parent.width
        height: grid.height

        Grid {
            id: grid

            readonly property real tileWidth: (width + spacing) / columns - spacing

            width: parent.width
            spacing: Theme.smallGap
            columns: Math.max(1, area.screen.Columns.value)

            onWidthChanged: area.screen.SetGridWidth(width)

            Repeater {
                model: area.screen.Slots

                Control {
                    id: platform

                    required property QtObject row

                    readonly property color itemColor: Theme.visibleOnPanel(row.Glow.tint)

                    objectName: selected ? "SelectedPlatform" : widget.objectName
                    widget: row.PlatformImage
                    width: grid.tileWidth
                    height: area.tileHeight
                    baseColor: Theme.card
                    tint: "white"

                    Box {
                        anchors.fill: parent
                        visible: platform.selected || platform.row.Starved.shown
                        radius: platform.radius
                        color: "transparent"
                        borderColor: Theme.alpha(Theme.readable(platform.widget.tint), platform.selected ? 1 : 0.7)
                        borderWidth: platform.selected ? 2 : 1
                    }

                    Box {
                        id: halo
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 14
                        width: 48
                        height: width
                        radius: width / 2
                        color: Theme.alpha(platform.itemColor, 0.15)
                    }

                    Picture {
                        anchors { centerIn: halo; verticalCenterOffset: -2 }
                        widget: platform.row.Item
                        size: 46
                        // A fast crafter flashes by darkening.
                        opacity: platform.row.Idle.shown ? 0.3 : 0.3 + 0.7 * platform.row.Fill.tint.r
                    }

                    Caption { x: 6; y: 4; widget: platform.row.SlotNumber; size: Theme.smallSize; bold: true; color: Theme.mix(Theme.readable(widget.color), Theme.text, 0.35) }

                    Picture {
                        anchors { right: parent.right; top: parent.top; margins: Theme.smallGap }
                        visible: platform.row.Starved.shown
                        picture: "glyphs/warning"
                        tint: Theme.bad
                        size: 11
                    }

                    Caption {
                        anchors { left: parent.left; right: parent.right; top: halo.bottom; bottom: progress.top }
                        widget: platform.row.ItemName
                        bold: true
                        centered: true
                    }

                    Bar {
                        id: progress
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
                        widget: platform.row.Fill
                        tint: platform.itemColor
                    }
                }
            }

            Repeater {
                model: Math.max(0, grid.columns * area.rowsInSight - area.screen.Slots.count)

                EmptyPlace { width: grid.tileWidth; height: area.tileHeight; picture: area.screen.Background.picture; pictureSize: 40 }
            }
        }

        // Where the crafters bought lie, which the tutorial keeps its window off while it speaks of them.
        Item {
            readonly property int count: area.screen.Slots.count
            readonly property int rows: Math.ceil(count / grid.columns)

            objectName: "CraftersInUse"
            width: Math.max(0, Math.min(count, grid.columns) * (grid.tileWidth + grid.spacing) - grid.spacing)
            height: Math.max(0, rows * (area.tileHeight + grid.spacing) - grid.spacing)
        }
    }
}
