import QtQuick
import Kit

// The selected crafter: its item, the steps to the items beside it, and its craft.
Card {
    id: card

    required property QtObject screen

    readonly property bool itemIsDark: screen.CurrentlyCraftingAmountText.color.hsvValue === 0
    readonly property color itemColor: Theme.visibleOnPanel(screen.CurrentlyCraftingAmountText.color)

    component Step: Control {
        id: step

        property alias text: label.text

        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 52

        Picture { x: (step.width - width) / 2; y: Theme.smallGap; picture: step.widget.picture; size: 26 }

        Caption {
            id: label
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 4 }
            size: Theme.smallSize
            centered: true
        }
    }

    Item {
        id: chooser
        objectName: "ItemChooser"
        x: Theme.radius
        width: 146
        height: parent.height

        Glow { anchors.centerIn: parent; width: 84; height: width; tint: card.itemColor; opacity: 0.35 }
        Picture { anchors.centerIn: parent; widget: card.screen.CurrentCraftIcon; size: 58 }
        Step { widget: card.screen.BackButton; text: "Back" }
        Step { anchors.right: parent.right; widget: card.screen.NextButton; text: "Next" }
    }

    Item {
        anchors { left: chooser.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        height: Math.min(card.height - 2 * Theme.radius, 72)

        Caption {
            anchors { left: parent.left; right: cost.left; rightMargin: Theme.smallGap }
            widget: card.screen.CurrentlyCraftingAmountText
            height: cost.height
            size: Theme.headingSize
            bold: true
        }

        Card {
            id: cost
            anchors { right: parent.right; top: parent.top; bottom: progress.top; bottomMargin: Theme.smallGap }
            widget: card.screen.CostBox
            width: parent.width * 0.38
            color: Theme.mix(Theme.well, tint, 0.12)
            borderWidth: 0

            Caption {
                anchors { fill: parent; margins: 3 }
                widget: card.screen.Cost
                size: Theme.smallSize
                baseColor: Theme.alpha(cost.tint, 1)
                centered: true
            }
        }

        Bar {
            id: progress

            // The tint pulses towards black, which the bar would take for a dark item and lift.
            readonly property real light: card.itemIsDark ? 1 : widget.tint.hsvValue

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            widget: card.screen.CraftingFill
            tint: Theme.mix(Theme.outline, card.itemColor, light)
            height: 22
            captioned: true

            Caption {
                anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
                widget: card.screen.CraftingTimeText
                bold: true
                centered: true
            }
        }
    }
}
