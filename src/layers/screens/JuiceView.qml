import QtQuick
import Kit

StationPage {
    id: view

    readonly property real buttonHeight: Math.max(34, height * 0.09)

    controls: [
        Caption { widget: view.screen.SpeedText; width: parent.width; height: 28; centered: true },
        Row {
            width: parent.width
            height: view.buttonHeight
            spacing: Theme.smallGap

            PushButton { widget: view.screen.AllocateButton; width: parent.width - most.width - parent.spacing; height: parent.height; padding: 4 }
            PushButton { id: most; widget: view.screen.MaxAllocateButton; text: "Max"; width: 48; height: parent.height; bold: true }
        },
        Row {
            width: parent.width
            height: view.buttonHeight
            spacing: Theme.smallGap

            PushButton { widget: view.screen.CapButton; width: parent.width - refund.width - parent.spacing; height: parent.height }
            PushButton { id: refund; widget: view.screen.RefundButton; width: 80; height: parent.height }
        }
    ]

    rowDelegate: StationTile {
        id: tile
        height: view.rowHeight
        amount: row.Count

        PushButton { widget: tile.row.Spend; width: 70; height: parent.height; padding: 3 }
        PushButton { widget: tile.row.IncreaseCap; width: 108; height: parent.height; padding: 3 }
    }
}
