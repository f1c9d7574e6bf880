import QtQuick
import Kit

StationPage {
    id: view

    controls: [
        PushButton { widget: view.screen.ProcessButton; width: parent.width; height: Math.max(52, view.height * 0.14); size: 12 },
        PushButton { widget: view.screen.AutomateButton; width: parent.width; height: Math.max(34, view.height * 0.09) }
    ]

    rowDelegate: StationTile {
        id: tile
        height: view.rowHeight
        amount: row.Samples

        Caption {
            widget: tile.row.Juice
            width: 96
            height: parent.height
            wrap: false
            baseColor: Theme.secondaryText
            horizontalAlignment: Text.AlignRight
        }

        PushButton { widget: tile.row.Process; width: 88; height: parent.height; padding: 3 }
    }
}
