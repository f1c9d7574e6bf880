import QtQuick
import Kit

Control {
    id: entry

    required property QtObject row

    component Dot: BadgeDot {
        anchors.verticalCenter: parent.verticalCenter
    }

    widget: row.Entry
    flat: true

    Box {
        anchors.verticalCenter: parent.verticalCenter
        visible: entry.selected
        width: 3
        height: 18
        radius: width / 2
        color: Theme.accent
    }

    Picture {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        x: 5 + entry.row.Indent.value
        widget: entry.row.Icon
        size: 18
    }

    Caption {
        anchors { left: icon.right; leftMargin: Theme.smallGap; right: marks.left; rightMargin: 2 }
        height: parent.height
        text: entry.widget.text
        size: 10.5
        bold: entry.selected || entry.row.Depth.value === 0
        baseColor: entry.selected ? Theme.text : Theme.mix(Theme.secondaryText, Theme.text, 0.45)
    }

    Row {
        id: marks
        anchors { right: parent.right; rightMargin: 4 }
        height: parent.height
        spacing: 2

        Dot { visible: entry.row.Blue.shown; color: Theme.info }
        Dot { visible: entry.row.Red.shown; color: Theme.bad }
        Dot { visible: entry.row.Green.shown; color: Theme.good }

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            visible: entry.row.ExpandedArrow.shown || entry.row.CollapsedArrow.shown
            picture: entry.row.ExpandedArrow.shown ? "glyphs/down" : "glyphs/right"
            size: 10
            tint: Theme.secondaryText
        }
    }
}
