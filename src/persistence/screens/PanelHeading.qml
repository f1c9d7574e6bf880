import QtQuick
import Kit

// What a panel is for: a glyph, a name and a line of advice.
Item {
    id: heading

    property string picture
    property string title
    property string advice

    width: parent.width
    height: 36

    Box {
        id: badge
        width: heading.height
        height: width
        radius: width / 2
        color: Theme.mix(Theme.card, Theme.accent, 0.14)

        Picture { anchors.centerIn: parent; size: 20; picture: heading.picture; tint: Theme.accent }
    }

    Caption {
        id: name
        anchors { left: badge.right; leftMargin: Theme.gap; right: parent.right }
        height: 20
        text: heading.title
        size: Theme.headingSize
        bold: true
    }

    Caption {
        anchors { left: name.left; right: parent.right; top: name.bottom; bottom: parent.bottom }
        text: heading.advice
        size: Theme.smallSize
        baseColor: Theme.secondaryText
    }
}
