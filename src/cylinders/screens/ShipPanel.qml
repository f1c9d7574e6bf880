import QtQuick
import Kit

// The launcher, and the list of the ships under way.
Item {
    id: panel

    required property QtObject screen

    component Description: Caption {
        height: 24
        size: 9
        baseColor: Theme.alpha(Theme.text, 0.75)
    }

    visible: screen.ShipInformation.shown

    Row {
        id: tabs

        readonly property real tabWidth: (panel.width - spacing) / 2

        spacing: Theme.smallGap

        PushButton { widget: panel.screen.LauncherButton; width: tabs.tabWidth; text: "Launcher" }
        PushButton { widget: panel.screen.LaunchedButton; width: tabs.tabWidth }
    }

    ScrollArea {
        id: launcher
        anchors { fill: parent; topMargin: tabs.height + Theme.smallGap }
        visible: panel.screen.ShipLauncher.shown

        Repeater {
            model: panel.screen.BuildShips

            Control {
                id: offer

                required property QtObject row

                widget: row.BuildButton
                width: parent.width
                height: 62
                baseColor: Theme.card

                Picture { x: 3; anchors.verticalCenter: parent.verticalCenter; widget: offer.row.ShipBG; size: 42 }

                Item {
                    anchors { fill: parent; margins: 4; leftMargin: 48; rightMargin: Theme.radius }

                    Caption { widget: offer.row.Title; width: parent.width / 2; height: 16; size: 12; bold: true }

                    Caption {
                        anchors.right: parent.right
                        widget: offer.row.Cost
                        width: parent.width / 2
                        height: 16
                        horizontalAlignment: Text.AlignRight
                    }

                    Description { y: 16; widget: offer.row.Desc; width: parent.width }
                    Picture { y: 42; picture: "glyphs/clock"; size: 10; tint: Theme.secondaryText }
                    Caption { x: 14; y: 40; widget: offer.row.Time; width: parent.width - x; height: 14; size: Theme.smallSize }
                }
            }
        }
    }

    ScrollArea {
        id: flights
        anchors.fill: launcher
        visible: panel.screen.LaunchedPanel.shown

        Repeater {
            model: panel.screen.LaunchedShips

            Control {
                id: flight

                required property QtObject row

                widget: row.BG
                tint: Theme.vivid(row.BG.tint)
                width: parent.width
                height: 70
                baseColor: Theme.card

                Item {
                    anchors { fill: parent; margins: 4; leftMargin: Theme.radius; rightMargin: Theme.radius }

                    Caption { id: name; widget: flight.row.Name; width: 64; height: 16; size: 12; bold: true }

                    Caption {
                        anchors { left: name.right; right: parent.right }
                        widget: flight.row.Time
                        height: 16
                        size: Theme.smallSize
                        horizontalAlignment: Text.AlignRight
                    }

                    Description { y: 16; widget: flight.row.Desc; width: parent.width }

                    Bar {
                        id: route
                        anchors { left: parent.left; right: goal.left; rightMargin: 3; verticalCenter: goal.verticalCenter }
                        widget: flight.row.Fill

                        Picture {
                            x: (route.width - width) * route.fill
                            anchors.verticalCenter: parent.verticalCenter
                            widget: flight.row.Ship
                            size: 22
                            rotation: 90
                        }
                    }

                    Picture { id: goal; anchors { right: parent.right; bottom: parent.bottom } widget: flight.row.DestIcon; size: 22 }
                }
            }
        }
    }

    Card {
        anchors.fill: launcher
        visible: flights.visible && panel.screen.LaunchedShips.count === 0

        Caption {
            anchors { fill: parent; margins: Theme.gap }
            text: "No ship is under way.\nBuild one in the Launcher!"
            baseColor: Theme.secondaryText
            centered: true
        }
    }
}
