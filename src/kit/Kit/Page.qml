import QtQuick
import Kit

// The root of a screen in the content area: a title, controls beside it, and the rest below.
Item {
    id: page

    required property QtObject screen
    property QtObject titleWidget: null
    // A second line stands beside the first, as a subtitle; under it where the controls leave no room.
    property string title: titleWidget?.text ?? ""
    property alias header: headerRow.data
    default property alias content: body.data

    anchors { fill: parent; margins: Theme.gap }

    Item {
        id: heading

        readonly property var lines: page.title.split("\n")
        readonly property bool stacked: subtitle.visible && name.implicitWidth + Theme.gap + subtitle.implicitWidth > width

        anchors { left: parent.left; right: headerRow.left; leftMargin: 2; rightMargin: Theme.gap }
        height: headerRow.height

        Caption {
            id: name
            y: heading.stacked ? -7 : 0
            width: parent.width
            height: heading.stacked ? 25 : parent.height
            widget: page.titleWidget
            text: heading.lines[0]
            size: Theme.titleSize
            bold: true
            wrap: false
        }

        Caption {
            id: subtitle
            x: heading.stacked ? 0 : name.implicitWidth + Theme.gap
            y: heading.stacked ? 18 : 8
            width: parent.width - x
            height: heading.stacked ? 15 : 19
            visible: text !== ""
            text: heading.lines[1] ?? ""
            size: Theme.headingSize
            baseColor: Theme.secondaryText
            wrap: false
        }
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
