import QtQuick
import Kit

// One row of the accelerators' list.
Control {
    id: entry

    required property QtObject row

    widget: row.Frame
    baseColor: Theme.card

    AcceleratorRing {
        id: ring
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 4; leftMargin: 6 }
        width: height
        part: entry.row
        opacity: entry.row.LockedPanel.shown ? 0.35 : 1
    }

    Picture {
        anchors { right: ring.right; bottom: ring.bottom }
        visible: entry.row.LockedPanel.shown
        picture: "glyphs/lock"
        size: 15
    }

    Item {
        anchors { fill: parent; margins: 2; leftMargin: ring.width + 14; rightMargin: Theme.smallGap }
        visible: entry.row.UnlockedPanel.shown

        Caption {
            anchors { fill: parent; rightMargin: spend.width + Theme.smallGap }
            widget: entry.row.EffectText
            size: 12
            bold: true
        }

        PushButton {
            id: spend
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 3; bottomMargin: 3 }
            widget: entry.row.SpendButton
            width: parent.width * 0.42
            padding: 4
            baseColor: entry.selected ? Theme.card : Theme.control
        }
    }

    Item {
        anchors { fill: parent; margins: 2; leftMargin: ring.width + 14; rightMargin: Theme.gap }
        visible: entry.row.LockedPanel.shown

        Caption {
            anchors { fill: parent; rightMargin: cost.width + Theme.smallGap }
            widget: entry.row.UnlockText
            size: 12
            baseColor: Theme.isTint(entry.tint) ? Theme.text : Theme.secondaryText
        }

        Caption {
            id: cost
            anchors.right: parent.right
            widget: entry.row.UnlockCostText
            width: parent.width * 0.4
            height: parent.height
            wrap: false
            horizontalAlignment: Text.AlignRight
        }
    }
}
