import QtQuick
import Kit

// The selected skill's medal, story and experience. With room to spare the medal stands above the name.
Card {
    id: card

    required property QtObject screen
    readonly property bool unlocked: screen.SkillInfo.shown
    readonly property bool roomy: height > 260 || !unlocked
    readonly property real nameRoom: roomy ? 40 : 0

    Item {
        id: stage
        x: Theme.radius
        y: Theme.radius
        width: card.roomy ? card.width - 2 * x : height
        height: card.unlocked ? description.y - y - card.nameRoom : hint.y - y

        Glow { anchors { fill: medal; margins: -0.2 * medal.width } tint: card.screen.SkillGlow.tint; opacity: 0.5 }

        Picture {
            id: medal
            anchors.centerIn: parent
            widget: card.screen.SkillIcon
            size: Math.min(parent.width, parent.height) * (card.roomy ? 0.72 : 1)
            opacity: card.unlocked ? 1 : 0.55
        }
    }

    Caption {
        id: hint
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
        visible: !card.unlocked
        height: 32
        text: "Unlock a skill, then assign shards to it.\nThe more it has, the faster it learns."
        baseColor: Theme.secondaryText
        centered: true
    }

    Item {
        anchors.fill: parent
        visible: card.unlocked

        Caption {
            id: name
            anchors { right: parent.right; bottom: description.top; rightMargin: Theme.radius }
            widget: card.screen.SkillName
            width: card.width - 2 * Theme.radius - (card.roomy ? 0 : stage.width + Theme.radius)
            height: card.nameRoom || stage.height
            size: 16
            bold: true
            centered: card.roomy
        }

        Caption {
            id: description
            anchors { left: parent.left; right: parent.right; bottom: experience.top; margins: Theme.radius; bottomMargin: 2 }
            widget: card.screen.SkillDesc
            height: card.roomy ? 70 : card.height * 0.29
            size: card.roomy ? Theme.bodySize : Theme.smallSize
            centered: card.roomy
        }

        Bar {
            id: experience
            anchors { left: assign.left; right: assign.right; bottom: assign.top; bottomMargin: Theme.smallGap }
            widget: card.screen.SkillFill
            captioned: true

            Caption { anchors.fill: parent; widget: card.screen.SkillXP; size: Theme.smallSize; centered: true }
        }

        PushButton {
            id: assign
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
            widget: card.screen.SkillAssignButton
            height: card.roomy ? 44 : 34
            bold: true
        }
    }
}
