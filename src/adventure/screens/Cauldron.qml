import QtQuick
import Kit

// A cauldron with its controls beside it or, on a tall tile, below it.
Card {
    id: cauldron

    required property QtObject row
    property bool tall: false
    readonly property bool boiling: row.CancelBrewButton.shown
    readonly property real padding: tall ? Theme.gap : Theme.smallGap

    // How much of one tube's cost is in stock.
    component AffordFill: Bar {
        width: parent.fillWidth
        height: 3
    }

    widget: row.PlatformImage
    color: Theme.card

    Item {
        id: hearth
        anchors { left: parent.left; top: parent.top; margins: cauldron.padding }
        width: cauldron.tall ? controls.width : controls.x - 2 * cauldron.padding
        height: (cauldron.tall ? controls.y : cauldron.height) - 2 * cauldron.padding

        Glow { anchors.fill: pot; tint: cauldron.row.Glow.tint; opacity: cauldron.boiling ? 0.7 : 0.3 }

        Picture {
            id: pot
            anchors { centerIn: parent; verticalCenterOffset: -batch.height }
            widget: cauldron.row.Item
            size: Math.min(parent.width, parent.height - 2 * batch.height)
        }

        Bar {
            id: batch
            anchors { left: parent.left; right: parent.right; top: pot.bottom; margins: 3 }
            widget: cauldron.row.Fill
        }
    }

    Column {
        id: controls
        anchors { right: parent.right; rightMargin: cauldron.padding }
        y: cauldron.tall ? cauldron.height - height - cauldron.padding : (cauldron.height - height) / 2
        width: cauldron.tall ? cauldron.width - 2 * cauldron.padding : cauldron.width * 0.55
        spacing: cauldron.tall ? Theme.smallGap : 3

        Caption {
            widget: cauldron.row.TimeText
            width: parent.width
            height: cauldron.tall ? 36 : 28
            size: cauldron.tall ? Theme.figureSize : Theme.smallSize
            bold: true
            centered: true
        }

        Control {
            widget: cauldron.row.BrewButton
            width: parent.width
            height: cauldron.tall ? 56 : 48
            // It tells the running cost while it cannot be pressed, so it is not dimmed.
            opacity: 1
            baseColor: enabled ? Theme.control : Theme.well

            Row {
                readonly property real fillWidth: cauldron.row.BrewAffordFill2.shown ? (width - spacing) / 2 : width

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 7; bottomMargin: 3 }
                spacing: 3

                AffordFill { widget: cauldron.row.BrewAffordFill }
                AffordFill { widget: cauldron.row.BrewAffordFill2 }
            }

            Caption {
                anchors { fill: parent; margins: 2; bottomMargin: 7 }
                text: cauldron.row.BrewButton.text
                size: cauldron.tall ? Theme.figureSize : Theme.smallSize
                centered: true
            }
        }

        Row {
            id: switches

            readonly property real buttonWidth: cauldron.boiling ? (controls.width - spacing) / 2 : controls.width

            spacing: controls.spacing

            PushButton { widget: cauldron.row.PotionAutoButton; width: switches.buttonWidth; size: Theme.smallSize; padding: 2 }
            PushButton { widget: cauldron.row.CancelBrewButton; width: switches.buttonWidth; size: Theme.smallSize; padding: 2 }
        }
    }
}
