import QtQuick
import Kit

// A recruit marches from the stock to the army, once in each of the deployer's intervals.
Item {
    id: yard

    required property QtObject screen

    readonly property QtObject tube: screen.AutoDeployIcon
    readonly property real size: Math.min(0.62 * field.height, 0.55 * width)

    component Count: Caption {
        anchors.bottom: parent.bottom
        width: parent.width / 2
        height: 28
        size: Theme.smallSize
        baseColor: Theme.secondaryText
    }

    Item {
        id: field
        anchors { fill: parent; bottomMargin: stock.height + 2 }

        Item {
            anchors.centerIn: parent
            width: parent.width
            height: yard.size / 0.62

            Glow { anchors.fill: parent; tint: Theme.visibleOnPanel(yard.tube.tint); opacity: 0.35 }

            Repeater {
                model: 3

                Item {
                    required property int index

                    anchors.fill: parent

                    Picture { x: parent.index * 0.42 * size - 0.15 * size; size: 0.45 * yard.size; picture: yard.tube.picture }

                    Soldier {
                        x: parent.width - 0.9 * size - parent.index * 0.55 * size
                        size: 0.45 * yard.size
                        picture: yard.tube.picture
                    }
                }
            }

            Soldier {
                x: yard.tube.fill * (parent.width - 0.7 * size) - 0.15 * size
                y: road.y - size - 3 * Math.abs(Math.sin(8 * Math.PI * yard.tube.fill))
                size: yard.size
                picture: yard.tube.picture
                gear: yard.screen.AutoDeployToggle.selected ? "arena/soldier" : "arena/sleeper"
            }

            Bar { id: road; anchors.bottom: parent.bottom; width: parent.width; fill: yard.tube.fill; tint: yard.tube.tint }
        }
    }

    Count { id: stock; widget: yard.screen.StockText }
    Count { x: width; widget: yard.screen.ArmyText; horizontalAlignment: Text.AlignRight }
}
