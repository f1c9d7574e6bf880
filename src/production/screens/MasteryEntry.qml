import QtQuick
import Kit

// One item of the mastery list.
Control {
    id: entry

    required property QtObject row

    widget: row.SlotImage
    baseColor: Theme.card

    Glow { anchors { fill: flask; margins: -3 } tint: Theme.visibleOnPanel(entry.row.SlotFill.tint); opacity: 0.35 }

    Picture {
        id: flask
        anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
        widget: entry.row.SlotFlask
        size: parent.height - 10
    }

    Item {
        anchors { left: flask.right; right: buttons.left; margins: Theme.radius; verticalCenter: parent.verticalCenter }
        height: 28

        Caption { id: name; widget: entry.row.SlotNumber; height: 18; size: Theme.figureSize; bold: true }

        Caption {
            anchors { left: name.right; right: parent.right; leftMargin: Theme.smallGap }
            height: name.height
            text: "Tier " + entry.row.MasteryLevel.text
            size: 12
            baseColor: Theme.secondaryText
            horizontalAlignment: Text.AlignRight
        }

        Bar { anchors.bottom: parent.bottom; widget: entry.row.SlotFill; width: parent.width }
    }

    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        spacing: Theme.smallGap

        PushButton { widget: entry.row.CraftButton; text: "Craft"; size: Theme.smallSize; padding: 5 }
        PushButton { widget: entry.row.ChangeAllButton; text: "Change All"; size: Theme.smallSize; padding: 5 }
        PushButton { widget: entry.row.MasteryButton; width: 46; bold: true }
    }
}
