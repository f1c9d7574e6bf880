import QtQuick
import Kit

// Export and import side by side. Give it a width.
Row {
    id: root

    required property QtObject section
    readonly property real cardWidth: (width - spacing) / 2

    height: 170
    spacing: Theme.gap

    Card {
        width: root.cardWidth
        height: root.height

        ExportPanel { anchors { fill: parent; margins: Theme.gap } boxes: root.section }
    }

    Card {
        width: root.cardWidth
        height: root.height

        ImportPanel { anchors { fill: parent; margins: Theme.gap } boxes: root.section }
    }
}
