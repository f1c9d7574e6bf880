import QtQuick
import Kit

Page {
    title: "Keybinds"

    TileGrid {
        columns: 2

        Repeater {
            model: [
                { keys: "W A S D", action: "Select a crafting slot; the arrow keys do too" },
                { keys: "Space", action: "Craft in the selected slot" },
                { keys: "Q / E", action: "Step the slot to the item before or after" },
                { keys: "Shift + Q / E", action: "Set the slot to the first or the highest item" },
                { keys: "O", action: "Take a screenshot" }
            ]

            Card {
                id: binding

                required property var modelData

                width: parent.tileWidth
                height: 50

                Card {
                    id: key
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.radius }
                    width: 95
                    tint: Theme.accent

                    Caption { anchors.fill: parent; text: binding.modelData.keys; bold: true; centered: true }
                }

                Caption {
                    anchors { left: key.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.radius }
                    text: binding.modelData.action
                }
            }
        }
    }
}
