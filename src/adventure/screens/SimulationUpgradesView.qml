import QtQuick
import Kit

Page {
    id: view

    titleWidget: screen.TitleText
    header: [
        PushButton { widget: view.screen.ToggleBoughtUpgradesButton; width: 145 },
        PushButton { widget: view.screen.BuyMaxButton; width: 90; bold: true }
    ]

    ScrollArea {
        id: list
        anchors.fill: parent

        TileGrid {
            leastTileWidth: 200

            Repeater {
                model: view.screen.Upgrades

                PushButton {
                    required property QtObject row

                    widget: row.Upgrade
                    width: parent.tileWidth
                    height: Math.max(64, list.height * 0.155)
                    baseColor: Theme.card
                    pictureSize: 50
                    padding: Theme.smallGap
                }
            }
        }
    }
}
