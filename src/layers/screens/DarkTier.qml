import QtQuick
import Kit

// One dark tier, or an empty place while the tier before it is not bought.
Item {
    id: tier

    required property QtObject row
    property color hue
    // The height at which all tiers together fill the list.
    property real share

    height: row.shown ? Math.max(56, share) : Math.max(26, share)

    Card {
        anchors.fill: parent
        visible: !tier.row.shown
        opacity: 0.4

        Picture { anchors.centerIn: parent; picture: "glyphs/lock"; tint: Theme.secondaryText; size: 13 }
    }

    Card {
        anchors.fill: parent
        visible: tier.row.shown

        Box {
            id: medal
            anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
            width: 40
            height: width
            radius: width / 2
            color: Theme.well
            bottomColor: Theme.mix(Theme.well, tier.hue, 0.45)
            borderColor: tier.row.Bought.shown ? Theme.accent : tier.hue
            borderWidth: 1.5

            Caption { anchors.fill: parent; widget: tier.row.TierText; size: 15; bold: true; centered: true }
        }

        Column {
            anchors { left: medal.right; right: buy.left; margins: Theme.radius; verticalCenter: parent.verticalCenter }

            Caption { widget: tier.row.ItemsText; width: parent.width; height: 17; size: Theme.figureSize; bold: true }
            Caption { widget: tier.row.ProductionText; width: parent.width; height: 16; baseColor: Theme.secondaryText }

            Bar {
                widget: tier.row.Fill
                width: parent.width
                height: 14
                baseTint: tier.hue
                captioned: true

                Caption { anchors.fill: parent; widget: tier.row.TimeText; size: Theme.smallSize; centered: true }
            }
        }

        PushButton {
            id: buy
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 4 }
            widget: tier.row.BuyButton
            width: 122
            flat: tier.row.Bought.shown
            padding: 4
        }
    }
}
