import QtQuick
import Kit

Card {
    id: maker

    required property QtObject row
    readonly property bool unlocked: row.Content.shown

    width: parent.width
    height: 55
    color: Theme.mix(Theme.card, row.Background.tint, unlocked ? 0.5 : 0.25)

    Picture {
        id: icon
        anchors { left: parent.left; leftMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
        widget: maker.row.Icon
        size: 40
        opacity: maker.unlocked ? 1 : 0.45
    }

    Item {
        anchors { fill: parent; margins: Theme.smallGap; leftMargin: icon.width + Theme.gap }

        PushButton {
            anchors.fill: parent
            widget: maker.row.UnlockButton
            picture: "glyphs/lock"
            pictureTint: Theme.secondaryText
            pictureSize: 16
            baseColor: Theme.well
            size: Theme.figureSize
        }

        Column {
            anchors { left: parent.left; right: upgrade.left; rightMargin: Theme.smallGap }
            visible: maker.unlocked

            Caption { widget: maker.row.Count; width: parent.width; height: 17; size: Theme.headingSize; bold: true }
            Caption { widget: maker.row.Effect; width: parent.width; height: 15; baseColor: Theme.ice }

            Caption {
                widget: maker.row.UpgradeEffect
                width: parent.width
                height: 13
                size: Theme.smallSize
                baseColor: Theme.secondaryText
            }
        }

        PushButton {
            id: upgrade
            anchors.right: parent.right
            widget: maker.row.UpgradeButton
            visible: maker.unlocked
            width: parent.width * 0.44
            height: parent.height
            size: Theme.smallSize
        }
    }
}
