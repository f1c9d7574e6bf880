import QtQuick
import Kit

ShopFrame {
    id: view

    readonly property bool adsShown: screen.AdsPageButton.selected

    Row {
        id: tabs
        spacing: Theme.smallGap

        PushButton { id: adsTab; widget: view.screen.AdsPageButton; width: 110; text: "Ads"; size: Theme.figureSize; bold: selected }

        PushButton {
            widget: view.screen.BoostsPageButton
            width: tabs.parent.width - adsTab.width - tabs.spacing
            text: "All Layer Permanent Boosts"
            size: Theme.figureSize
            bold: selected
        }
    }

    ScrollArea {
        id: shelves
        anchors { fill: parent; rightMargin: -indicatorRoom; topMargin: tabs.height + Theme.smallGap }

        TileGrid {
            id: grid

            readonly property int rowCount: Math.max(1, Math.ceil(tiles.count / columns))
            readonly property real tileHeight: Math.max(76, (shelves.height + spacing) / rowCount - spacing)

            columns: view.adsShown || shelves.height > width ? 1 : 2

            Repeater {
                id: tiles
                model: view.adsShown ? view.screen.AdPerks : view.screen.PermanentBoosts

                BoostTile { width: grid.tileWidth; height: grid.tileHeight }
            }
        }
    }
}
