import QtQuick
import Kit

Page {
    id: view

    title: "Socials"
    header: Picture { picture: "app/logo"; width: 135 }

    TileGrid {
        height: parent.height
        columns: 3
        spacing: Theme.gap

        Repeater {
            model: view.screen.Links

            Control {
                id: tile

                required property QtObject row

                widget: row.Open
                width: parent.tileWidth
                height: (parent.height - parent.spacing) / 2
                baseColor: Theme.card
                opacity: enabled ? 1 : 0.6

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.gap
                    spacing: 3

                    Picture { anchors.horizontalCenter: parent.horizontalCenter; picture: tile.widget.picture; size: tile.height * 0.45 }
                    Caption { width: parent.width; text: tile.widget.text; size: Theme.headingSize; bold: true; centered: true }
                    Caption { width: parent.width; widget: tile.row.DetailText; baseColor: Theme.secondaryText; centered: true }
                }

                Caption {
                    anchors { right: parent.right; top: parent.top; margins: Theme.radius }
                    visible: !tile.enabled
                    text: "No link yet"
                    size: Theme.smallSize
                }
            }
        }
    }
}
