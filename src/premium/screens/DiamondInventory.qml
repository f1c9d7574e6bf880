import QtQuick
import Kit

// Where the diamonds came from and where they went: the shared ones, then each layer's pool.
Row {
    id: inventory

    required property QtObject screen

    component Ledger: Card {
        property alias heading: headingCaption.text
        property alias picture: emblem.picture
        property alias sum: sumCaption.widget
        property alias total: totalCaption.widget

        width: (parent.width - 2 * parent.spacing) / 3
        height: 216
        color: Theme.well

        Picture { id: emblem; x: Theme.gap; y: Theme.gap; size: 38 }

        Caption {
            id: headingCaption
            anchors { left: emblem.right; right: parent.right; verticalCenter: emblem.verticalCenter; margins: Theme.radius }
            size: Theme.headingSize
            bold: true
        }

        Caption {
            id: sumCaption
            anchors { left: parent.left; right: parent.right; top: emblem.bottom; bottom: rule.top; margins: Theme.gap }
            verticalAlignment: Text.AlignTop
        }

        Rectangle {
            id: rule
            anchors { left: sumCaption.left; right: sumCaption.right; bottom: totalCaption.top }
            height: 1
            color: Theme.outline
        }

        Caption {
            id: totalCaption
            anchors { left: sumCaption.left; right: sumCaption.right; bottom: parent.bottom }
            height: 40
            size: Theme.titleSize
            baseColor: Theme.diamond
            bold: true
            horizontalAlignment: Text.AlignRight
        }
    }

    spacing: Theme.radius

    Ledger {
        heading: "All Layers"
        picture: "diamonds/0"
        sum: inventory.screen.DiamondsSumText
        total: inventory.screen.DiamondsTotalText
    }

    Ledger {
        heading: "Flasks"
        picture: "shop/flaskhoard"
        sum: inventory.screen.DiamondFlasksSumText
        total: inventory.screen.DiamondFlasksTotalText
    }

    Ledger {
        heading: "Tubes"
        picture: "shop/tubehoard"
        sum: inventory.screen.DiamondTubesSumText
        total: inventory.screen.DiamondTubesTotalText
    }
}
