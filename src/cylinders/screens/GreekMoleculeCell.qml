import QtQuick
import Kit

// Two atoms and their name, which stands below them where there is room and beside them where there is not.
Card {
    id: cell

    required property QtObject row
    readonly property bool tall: height > 44

    objectName: row.objectName
    tint: row.Diatomic.shown ? Theme.vivid(row.LargeAtom.tint) : "white"

    Item {
        id: pair
        x: cell.tall ? (cell.width - width) / 2 : 4
        y: cell.tall ? (cell.height - height - 15) / 2 : (cell.height - height) / 2
        width: height * 1.25
        height: cell.tall ? 30 : Math.min(22, cell.height - 5)

        Orb { anchors.right: parent.right; widget: cell.row.SmallAtom; width: pair.height * 0.6 }
        Orb { anchors.bottom: parent.bottom; widget: cell.row.LargeAtom; width: pair.height * 0.88 }
    }

    Caption {
        anchors { fill: parent; leftMargin: cell.tall ? 0 : pair.x + pair.width; topMargin: cell.tall ? pair.y + pair.height : 0 }
        widget: cell.row.Symbol
        size: Theme.figureSize
        centered: true
    }
}
