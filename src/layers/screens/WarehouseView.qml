import QtQuick
import Kit

AssemblyPage {
    id: view

    ScrollArea {
        id: rack
        anchors.fill: parent

        Repeater {
            model: view.screen.FireSector

            WarehouseSector { width: parent.width; height: 52 }
        }

        TileGrid {
            id: shelves
            columns: 3
            spacing: Theme.radius

            Repeater {
                model: view.screen.Tiers

                WarehouseSector {
                    width: shelves.tileWidth
                    height: Math.max(74, (rack.height - shelves.y - 2 * shelves.spacing) / 3)
                }
            }
        }
    }
}
