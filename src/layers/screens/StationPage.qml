import QtQuick
import Kit

// The selected producer or processor on its bench, beside the list of them all.
AssemblyPage {
    id: page

    // The selected station's controls, stacked under the machine.
    property alias controls: controlColumn.data
    property alias rowDelegate: rows.delegate

    readonly property real rowHeight: Math.max(46, (list.height + list.spacing) / screen.Tiers.count - list.spacing)

    Card {
        id: bench
        width: parent.width * 0.37
        height: parent.height

        Caption {
            id: name
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 6 }
            widget: page.screen.SelectedTitle
            height: 22
            size: 17
            bold: true
            centered: true
        }

        StationMachine {
            anchors { left: name.left; right: name.right; top: name.bottom; bottom: controlColumn.top; bottomMargin: 4 }
            row: page.screen.Selected
            source: page.screen.Source.picture
        }

        Column {
            id: controlColumn
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
            spacing: Theme.smallGap
        }
    }

    ScrollArea {
        id: list
        anchors { fill: parent; leftMargin: bench.width + Theme.radius }

        Repeater { id: rows; model: page.screen.Tiers }

        Repeater {
            model: page.screen.Tiers

            EmptyPlace {
                required property QtObject row

                visible: !row.shown
                width: parent.width
                height: page.rowHeight
            }
        }
    }
}
