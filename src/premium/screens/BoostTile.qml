import QtQuick
import Kit

// A boost or an ad perk. The whole tile is its switch.
Control {
    id: tile

    required property QtObject row
    readonly property bool on: row.Lit.shown

    widget: row.SwitchButton
    baseColor: Theme.card

    Picture {
        id: icon
        anchors { left: parent.left; leftMargin: Theme.radius; verticalCenter: parent.verticalCenter }
        widget: tile.row.Icon
        size: Math.min(tile.height - 2 * Theme.gap, tile.width * 0.27)
        opacity: tile.on ? 1 : 0.6
    }

    Column {
        anchors { left: icon.right; right: parent.right; margins: Theme.radius; verticalCenter: parent.verticalCenter }
        spacing: tile.height > 100 ? Theme.smallGap : 1

        Caption { widget: tile.row.Title; width: parent.width; height: 18; size: Theme.headingSize; bold: true }

        Caption {
            widget: tile.row.Desc
            width: parent.width
            size: tile.width > 300 ? Theme.bodySize : Theme.smallSize
            baseColor: Theme.secondaryText
        }

        Row {
            visible: tile.row.StateText.shown
            spacing: Theme.smallGap

            Box {
                width: 36
                height: 18
                radius: height / 2
                color: tile.on ? Theme.good : Theme.well
                borderColor: tile.on ? Theme.good : Theme.secondaryText
                borderWidth: 1

                Box {
                    x: tile.on ? parent.width - width - y : y
                    y: 3
                    width: 12
                    height: width
                    radius: width / 2
                    color: tile.on ? Theme.well : Theme.secondaryText

                    Behavior on x { NumberAnimation { duration: Theme.quick } }
                }
            }

            Caption { widget: tile.row.StateText; height: 18; bold: true }
        }
    }
}
