import QtQuick
import Kit

// The Army, Zone and Stats tabs.
Item {
    id: panel

    required property QtObject screen

    readonly property real columnWidth: 200

    component Tab: PushButton {
        width: (parent.width - 2 * parent.spacing) / 3
        pictureSize: 16
        padding: 6
    }

    Row {
        id: tabs
        width: parent.width
        spacing: 4

        Tab { widget: panel.screen.TubeAdventureArmyButton; text: "Army"; picture: "icons/arena" }
        Tab { widget: panel.screen.TubeAdventureZoneButton; text: "Zone"; picture: "icons/map" }
        Tab { widget: panel.screen.TubeAdventureStatsButton; text: "Stats"; picture: "arena/health" }
    }

    Item {
        anchors { fill: parent; topMargin: tabs.height + Theme.smallGap }

        ArmyPanel { anchors.fill: parent; tab: panel.screen.Army; columnWidth: panel.columnWidth }

        ScrollArea {
            objectName: "ZoneList"
            anchors { fill: parent; rightMargin: -indicatorRoom }
            visible: panel.screen.ZoneTab.shown

            TileGrid {
                id: zones
                leastTileWidth: panel.columnWidth

                Repeater {
                    model: panel.screen.ZoneList

                    Control {
                        id: zone

                        required property QtObject row

                        widget: row.ZoneButton
                        width: zones.tileWidth
                        height: 50
                        baseColor: Theme.card

                        Picture {
                            anchors { fill: parent; margins: 3 }
                            widget: zone.row.Background
                            stretch: true
                            opacity: zone.row.Locked.shown ? 0.08 : 0.22
                        }

                        Picture { x: 6; y: 6; size: 38; picture: zone.widget.picture; opacity: zone.row.Locked.shown ? 0.3 : 1 }
                        Picture { x: 16; y: 16; size: 18; picture: "glyphs/lock"; visible: zone.row.Locked.shown }

                        Caption {
                            anchors { fill: parent; leftMargin: 50; rightMargin: 4; bottomMargin: zone.selected ? 14 : 0 }
                            widget: zone.row.Current
                            baseColor: zone.row.Locked.shown ? Theme.secondaryText : Theme.text
                            bold: !zone.row.Locked.shown
                        }

                        Caption { x: 50; y: 28; widget: zone.row.Production; baseColor: Theme.accent; bold: true }
                    }
                }
            }
        }

        ScrollArea {
            id: stats
            anchors { fill: parent; rightMargin: -indicatorRoom }
            visible: panel.screen.Stats.shown
            spacing: 3

            TileGrid {
                id: figures
                leastTileWidth: panel.columnWidth
                spacing: 3

                Repeater {
                    model: panel.screen.Stats.StatsList

                    Card {
                        id: figure

                        required property QtObject row

                        objectName: row.objectName
                        width: figures.tileWidth
                        height: Math.max(23, (stats.height - gain.height) / (panel.screen.Stats.StatsList.count / figures.columns) - 3)

                        Picture { x: 5; size: 16; anchors.verticalCenter: parent.verticalCenter; widget: figure.row.Icon }

                        Caption {
                            id: name
                            x: 25
                            height: parent.height
                            widget: figure.row.Current
                            size: Theme.smallSize
                            baseColor: Theme.secondaryText
                        }

                        Caption {
                            anchors { left: name.right; right: parent.right; leftMargin: 2; rightMargin: 6 }
                            height: parent.height
                            widget: figure.row.Production
                            horizontalAlignment: Text.AlignRight
                        }
                    }
                }
            }

            Caption { id: gain; width: parent.width; height: 30; widget: panel.screen.Stats.ShardGainText; centered: true }
        }
    }
}
