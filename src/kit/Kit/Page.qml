import QtQuick
import Kit

// The root of a screen in the content area: a title, controls beside it, and the rest below.
Item {
    id: page

    required property QtObject screen
    property alias title: titleCaption.text
    property alias titleWidget: titleCaption.widget
    property alias header: headerRow.data
    default property alias content: body.data

    anchors { fill: parent; margins: Theme.gap }

    Caption {
        id: titleCaption
        anchors { left: parent.left; right: headerRow.left; leftMargin: 2; rightMargin: Theme.gap }
        height: headerRow.height
        size: Theme.titleSize
        bold: true
    }

    Row {
        id: headerRow
        anchors.right: parent.right
        height: Theme.controlHeight
        spacing: Theme.smallGap
    }

    Item {
        id: body
        anchors { fill: parent; topMargin: headerRow.height + Theme.radius }
    }
}
