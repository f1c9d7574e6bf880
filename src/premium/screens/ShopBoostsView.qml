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

            // Both pages are three tiles high.
            readonly property real tileHeight: Math.max(84, (shelves.height + spacing) / 3 - spacing)

            columns: view.adsShown ? 1 : 2

            Repeater {
                model: view.adsShown ? view.screen.AdPerks : view.screen.PermanentBoosts

                BoostTile { width: grid.tileWidth; height: grid.tileHeight }
            }
        }
    }
}
