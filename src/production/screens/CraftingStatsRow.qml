import QtQuick
import Kit

Control {
    id: stat

    required property QtObject row

    widget: row.CraftButton
    baseColor: Theme.card

    Picture {
        id: icon
        anchors { left: parent.left; leftMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
        widget: stat.row.Item
        size: Math.min(stat.height - 12, 36)
    }

    Column {
        anchors { left: icon.right; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: Theme.smallGap; rightMargin: Theme.radius }

        Caption { widget: stat.row.Current; width: parent.width; height: 17; size: Theme.figureSize; bold: true; wrap: false }

        Caption {
            widget: stat.row.Production
            width: parent.width
            height: 15
            size: Theme.smallSize
            wrap: false
            // Plain grey is too faint on a card.
            color: widget.color.hsvSaturation > 0 ? Theme.readable(widget.color) : Theme.secondaryText
        }

        // The item's name ends its mastery bar, so that the rate above has the whole width.
        Item {
            width: parent.width
            height: 10

            Bar {
                anchors { left: parent.left; right: name.left; rightMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
                widget: stat.row.MasteryFill
                height: 3
            }

            Caption {
                id: name
                anchors.right: parent.right
                width: implicitWidth
                height: parent.height
                text: stat.widget.text
                size: Theme.tinySize
                baseColor: Theme.secondaryText
                wrap: false
            }
        }
    }
}
