import QtQuick
import Kit

ShopFrame {
    id: view

    ScrollArea {
        id: shelves
        anchors { fill: parent; rightMargin: -indicatorRoom; bottomMargin: till.height + Theme.smallGap }

        TileGrid {
            id: grid

            readonly property int rowCount: Math.max(1, Math.ceil(view.screen.Upgrades.count / columns))

            leastTileWidth: 200

            Repeater {
                model: view.screen.Upgrades

                DiamondUpgradeTile {
                    width: grid.tileWidth
                    height: Math.max(82, (shelves.height + grid.spacing) / grid.rowCount - grid.spacing)
                }
            }
        }
    }

    Row {
        id: till

        anchors.bottom: parent.bottom
        width: parent.width
        height: 42
        spacing: Theme.smallGap

        Item {
            id: spend
            width: till.width * 0.55
            height: till.height

            PushButton { anchors.fill: parent; widget: view.screen.SpendEnergyButton; baseColor: Theme.well; size: Theme.smallSize; padding: 4 }
            ShopLock { anchors.fill: parent; label: view.screen.SpendEnergyLockedText; visible: label.shown }
        }

        PushButton { widget: view.screen.ResetButton; width: till.width - spend.width - till.spacing; height: till.height; size: Theme.smallSize }
    }
}
