import QtQuick
import Kit

TileGrid {
    id: panel

    required property QtObject screen

    leastTileWidth: 70

    Repeater {
        model: panel.screen.ChangeAllSlots

        Control {
            id: choice

            required property QtObject row

            widget: row.ChoiceButton
            width: panel.tileWidth
            height: 84

            Glow { anchors.centerIn: item; width: 68; height: width; tint: Theme.visibleOnPanel(choice.row.Glow.tint); opacity: 0.35 }
            Picture { id: item; x: (choice.width - width) / 2; y: Theme.radius; picture: choice.widget.picture; size: 48 }

            Caption {
                anchors { left: parent.left; right: parent.right; top: item.bottom; bottom: parent.bottom }
                text: choice.widget.text
                bold: true
                centered: true
            }
        }
    }
}
