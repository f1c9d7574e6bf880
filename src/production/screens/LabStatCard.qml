import QtQuick
import Kit

Card {
    id: card

    required property QtObject row

    readonly property bool unlocked: row.Information.shown

    color: unlocked ? Theme.mix(Theme.card, row.Information.tint, 0.4) : Theme.alpha(Theme.card, 0.5)
    borderColor: unlocked ? Theme.mix(Theme.outline, Theme.visibleOnPanel(row.Glow.tint), 0.35) : Theme.outline

    Picture {
        id: icon
        anchors { left: parent.left; leftMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
        widget: card.row.Icon
        size: Math.min(card.height - Theme.radius, 42)
        opacity: card.unlocked ? 1 : 0.4
    }

    Column {
        anchors { left: icon.right; right: parent.right; margins: Theme.smallGap; verticalCenter: parent.verticalCenter }
        visible: card.unlocked

        Caption { widget: card.row.Amount; width: parent.width; height: 16; size: 12; bold: true; wrap: false }

        // Room for a second line, which the longest boosts need.
        Caption {
            widget: card.row.Boost
            width: parent.width
            height: Math.min(20, card.height - 18)
            size: Theme.smallSize
            baseColor: Theme.mix(Theme.secondaryText, Theme.text, 0.4)
        }
    }

    Caption {
        anchors { fill: parent; margins: Theme.smallGap; leftMargin: icon.width + Theme.gap }
        widget: card.row.Lock
        size: Theme.smallSize
        baseColor: Theme.secondaryText
    }
}
