import QtQuick
import Kit

// A skill in training, or the offer to unlock it.
Item {
    id: skill

    required property QtObject row
    readonly property real textLeft: medal.x + medal.width + Theme.radius

    height: 50

    Control {
        anchors.fill: parent
        widget: skill.row.Box
        baseColor: Theme.card

        Column {
            anchors { left: parent.left; right: level.left; leftMargin: skill.textLeft; rightMargin: Theme.smallGap }
            y: 4

            Caption { widget: skill.row.NameText; width: parent.width; height: 16; size: 12; bold: true }
            Caption { widget: skill.row.EffectText; width: parent.width; height: 20; size: Theme.smallSize; baseColor: Theme.accent }
            Bar { widget: skill.row.Fill; width: parent.width; height: 5 }
        }

        Caption {
            id: level
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 3; rightMargin: Theme.radius }
            widget: skill.row.LevelText
            width: 112
            size: Theme.smallSize
            horizontalAlignment: Text.AlignRight
        }
    }

    Control {
        anchors.fill: parent
        widget: skill.row.Unlock
        baseColor: Theme.sideBar

        Caption {
            anchors { fill: parent; margins: 3; leftMargin: skill.textLeft; rightMargin: lock.width + 2 * Theme.gap }
            text: skill.row.Unlock.text
        }

        Picture {
            id: lock
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            picture: "glyphs/lock"
            size: 18
            tint: Theme.isTint(parent.tint) ? Theme.good : Theme.secondaryText
        }
    }

    Picture {
        id: medal
        anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
        widget: skill.row.Icon
        size: 40
        opacity: skill.row.Unlock.shown ? 0.55 : 1
    }
}
