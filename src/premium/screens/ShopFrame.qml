import QtQuick
import Kit

// The root of both pages of the Diamond shop: the showcase, and the page beside it.
Item {
    id: frame

    required property QtObject screen
    default property alias content: page.data

    anchors { fill: parent; margins: Theme.gap }

    Card {
        id: showcase
        width: 150
        height: parent.height
        bottomColor: Theme.mix(Theme.card, Theme.diamond, 0.12)

        Caption {
            id: title
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.radius }
            widget: frame.screen.TitleText
            height: 44
            size: 15
            bold: true
            centered: true
        }

        Picture {
            anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: counter.top; margins: 2 }
            widget: frame.screen.Hoard
        }

        Column {
            id: counter
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
            spacing: Theme.smallGap

            Caption {
                widget: frame.screen.PoolText
                width: parent.width
                height: 22
                size: Theme.headingSize
                baseColor: Theme.diamond
                bold: true
                centered: true
            }

            PushButton { widget: frame.screen.InventoryButton; width: parent.width; text: "Inventory"; picture: "diamonds/0" }
            PushButton { widget: frame.screen.DisclaimerButton; width: parent.width; text: "Disclaimer"; picture: "glyphs/info" }
        }
    }

    Item {
        id: page
        anchors { fill: parent; leftMargin: showcase.width + Theme.radius }
    }

    PopUp {
        widget: frame.screen.DiamondsInventory
        closeButton: frame.screen.InventoryButton
        title: "Your Diamonds"
        picture: "diamonds/0"
        panelWidth: 600

        DiamondInventory { screen: frame.screen }
    }

    PopUp {
        widget: frame.screen.Disclaimer
        closeButton: frame.screen.DisclaimerButton
        title: "Disclaimer"
        picture: "icons/diamondshop"
        panelWidth: 430

        Caption {
            size: 12
            text: "Nothing in this shop costs real money. Diamonds come from the Daily Solitaire, from achievements and from "
                + "ads, and the boosts are yours to switch on and off as you please.\n\n"
                + "Each layer spends from a pool of its own. Solitaire diamonds fill every pool; those from a layer's "
                + "ads and achievements stay in that layer.\n\n"
                + "No diamond is spent for good: once an hour you can reset a layer's upgrades and get them all back."
        }
    }
}
