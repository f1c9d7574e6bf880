import QtQuick
import Kit

ScrollArea {
    id: panel

    required property QtObject screen

    component Action: PushButton {
        height: 34
        size: Theme.smallSize
        padding: 4
    }

    Caption {
        width: parent.width
        text: "A preset counts the crafters for each item, from Red upwards: 2,3 puts two on Red and three on Orange, and "
              + "any others stay on Red. The active preset of your newest item is laid on as you research and buy crafters."
        size: Theme.smallSize
        baseColor: Theme.secondaryText
    }

    Repeater {
        model: panel.screen.CraftingPresets

        Card {
            id: preset

            required property QtObject row

            width: parent?.width ?? 0
            height: 46
            color: Theme.mix(Theme.card, row.Glow.tint, 0.45)

            Picture { id: icon; x: Theme.smallGap; anchors.verticalCenter: parent.verticalCenter; widget: preset.row.Icon; size: 34 }

            Caption {
                anchors { left: icon.right; right: actions.left; top: parent.top; bottom: parent.bottom; margins: Theme.smallGap }
                widget: preset.row.Assign
            }

            Row {
                id: actions
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                spacing: Theme.smallGap

                TextBox { widget: preset.row.CustomPresetInput; width: 140; height: 34; placeholder: "Type a preset" }
                Action { widget: preset.row.SetCustomPresetButton; width: 36; text: "Set" }
                Action { widget: preset.row.CopyFromCraftingButton; width: 68; text: "Copy from Crafting" }
                Action { widget: preset.row.CopyToCraftingButton; width: 68; text: "Copy to Crafting" }
                Action { widget: preset.row.ActiveButton; width: 104 }
            }
        }
    }
}
