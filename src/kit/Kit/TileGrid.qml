import QtQuick
import Kit

// Fills its width with as many equal columns as fit. A tile takes `width: parent.tileWidth`.
Grid {
    property real leastTileWidth: 100
    readonly property real tileWidth: (width - spacing * (columns - 1)) / columns

    width: parent.width
    spacing: Theme.smallGap
    columns: Math.max(1, Math.floor((width + spacing) / (leastTileWidth + spacing)))
}
