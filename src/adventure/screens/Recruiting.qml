import QtQuick
import Kit

// A recruit marches from the stock to the army, once in each of the deployer's intervals.
Item {
    id: yard

    required property QtObject screen

    readonly property QtObject tube: screen.AutoDeployIcon
    readonly property real size: Math.min(0.62 * (height - stock.height), 0.65 * width)
    readonly property real rankSize: Math.min(0.45 * size, 0.2 * width)
    // As many ranks as fit between the counts and the recruit.
    readonly property int ranks: Math.max(1, Math.min(4, (height - stock.height - size - Theme.gap) / rankSize))

    component Count: Caption {
        width: parent.width / 2
        height: 28
        size: Theme.smallSize
        baseColor: Theme.secondaryText
    }

    Glow { anchors.fill: parent; tint: Theme.visibleOnPanel(yard.tube.tint); opacity: 0.35 }
    Count { id: stock; widget: yard.screen.StockText }
    Count { x: width; widget: yard.screen.ArmyText; horizontalAlignment: Text.AlignRight }

    Repeater {
        model: 3 * yard.ranks

        Item {
            id: place

            required property int index

            readonly property int file: index % 3

            y: stock.height + Math.floor(index / 3) * yard.rankSize

            Picture { x: (0.55 * place.file - 0.2) * size; size: 0.95 * yard.rankSize; picture: yard.tube.picture }
            Soldier { x: yard.width - (0.8 + 0.62 * place.file) * size; size: 0.95 * yard.rankSize; picture: yard.tube.picture }
        }
    }

    Soldier {
        x: yard.tube.fill * (yard.width - 0.8 * size)
        y: road.y - size - 3 * Math.abs(Math.sin(8 * Math.PI * yard.tube.fill))
        size: yard.size
        picture: yard.tube.picture
        gear: yard.screen.AutoDeployToggle.selected ? "arena/soldier" : "arena/sleeper"
    }

    Bar { id: road; anchors.bottom: parent.bottom; width: parent.width; fill: yard.tube.fill; tint: yard.tube.tint }
}
