import QtQuick
import Kit

// The atom stands between the number and the symbol where there is room, and beside the number where there is not.
Card {
    id: cell

    required property QtObject row
    readonly property bool tall: height > 46

    widget: row.Box
    radius: 4

    Orb {
        x: (cell.tall ? cell.width / 2 : cell.width - 9) - width / 2
        y: (cell.tall ? cell.height * 0.44 : 9.5) - height / 2
        widget: cell.row.Atom
        width: cell.row.AtomShare.value * Math.min(cell.height, cell.width * (cell.tall ? 1.5 : 1))
    }

    Caption { x: 2.5; y: 1.5; widget: cell.row.AtomicNumberText; size: Theme.tinySize; opacity: 0.75 }

    Caption {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 1 }
        height: cell.tall ? 18 : 16
        widget: cell.row.SymbolText
        size: Theme.figureSize
        bold: true
        centered: true
    }
}
