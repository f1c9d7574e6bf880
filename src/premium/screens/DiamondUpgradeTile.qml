import QtQuick
import Kit

Item {
    id: tile

    required property QtObject row
    readonly property bool roomy: height > 110

    Control {
        anchors.fill: parent
        widget: tile.row.BuyButton
        enabled: !tile.row.Locked.shown
        // Darker under a tint, so that the green of the effect stands out.
        baseColor: Theme.isTint(tint) ? Theme.well : Theme.card

        Picture {
            id: icon
            x: Theme.radius
            y: Theme.smallGap
            widget: tile.row.Icon
            size: Math.min(64, tile.height * 0.45)
        }

        Caption {
            anchors { left: icon.right; right: parent.right; top: icon.top; bottom: icon.bottom }
            anchors { leftMargin: Theme.radius; rightMargin: Theme.radius }
            widget: tile.row.Title
            size: tile.roomy ? Theme.figureSize : 12
            bold: true
        }

        Caption {
            id: desc
            anchors { left: icon.left; right: parent.right; top: icon.bottom; bottom: parent.bottom }
            anchors { rightMargin: Theme.smallGap; bottomMargin: 4 }
            widget: tile.row.Desc
            size: tile.roomy ? 12 : Theme.smallSize
        }
    }

    ShopLock {
        anchors { fill: parent; topMargin: desc.y + 2 }
        visible: tile.row.Locked.shown
        label: tile.row.LockedText
    }

    NumberAnimation { id: pop; target: icon; property: "scale"; from: 1.35; to: 1; duration: Theme.calm; easing.type: Easing.OutBack }

    Connections {
        target: tile.row.Bought
        function onPlayed() { pop.restart() }
    }
}
