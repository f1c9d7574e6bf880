import QtQuick
import Kit

// The figures of one side of the fight. Children go into its top line.
Card {
    id: card

    property alias portrait: icon.picture
    property alias healthColor: health.baseTint
    property alias healthFill: health.widget
    property alias healthText: points.widget
    property alias attackText: attack.widget
    property alias defenseText: defense.widget
    property alias attackFill: windUp.widget
    default property alias heading: topLine.data

    component Figure: Caption {
        property alias picture: mark.picture

        width: parent.width / 2 - 18
        height: 21
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.smallSize

        Picture { id: mark; x: -15; size: 13; anchors.verticalCenter: parent.verticalCenter }
    }

    height: 72

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 6 }
        spacing: 3

        Item { id: topLine; width: parent.width; height: 15 }

        Bar {
            id: health
            width: parent.width
            captioned: true

            Picture { id: icon; size: parent.height }
            Caption { id: points; anchors { fill: parent; leftMargin: icon.width } size: Theme.smallSize; centered: true }
        }

        Item {
            width: parent.width
            height: 15

            Figure { id: attack; x: 16; picture: "arena/attack" }
            Figure { id: defense; x: parent.width / 2 + 16; picture: "arena/protection" }
        }

        Bar { id: windUp; width: parent.width; height: 4; baseTint: Theme.gold }
    }
}
