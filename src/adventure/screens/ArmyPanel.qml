import QtQuick
import Kit

// The army's kinds of tube, with the deploy controls below them or, given the room, beside them.
Item {
    id: panel

    required property QtObject tab
    required property real columnWidth

    readonly property bool wide: width > 2 * columnWidth

    visible: tab.shown

    ScrollArea {
        objectName: "ArmyStatsList"
        anchors.fill: parent
        anchors.rightMargin: panel.wide ? deploy.width + 3 : -indicatorRoom
        anchors.bottomMargin: panel.wide ? 0 : deploy.height + Theme.smallGap

        TileGrid {
            id: kinds
            leastTileWidth: panel.columnWidth
            spacing: 3

            Repeater {
                model: panel.tab.ArmyStatsList

                Control {
                    id: kind

                    required property QtObject row

                    widget: row.ArmyButton
                    width: kinds.tileWidth
                    height: 40
                    baseColor: Theme.card

                    Picture { x: 1; y: 5; picture: kind.widget.picture }
                    Caption { x: 32; y: 3; width: parent.width - 90; height: 15; widget: kind.row.Current; size: 12; bold: true }
                    Bar { x: parent.width - 54; y: 9; width: 46; height: 4; widget: kind.row.AutoDeployFill }

                    Caption {
                        anchors { fill: parent; leftMargin: 32; topMargin: 17; rightMargin: 4; bottomMargin: 2 }
                        widget: kind.row.Production
                        size: Theme.smallSize
                        baseColor: Theme.secondaryText
                    }
                }
            }

            Repeater {
                model: panel.tab.ArmyStatsList

                EmptyPlace {
                    required property QtObject row

                    visible: !row.ArmyButton.shown
                    width: kinds.tileWidth
                    height: 40
                }
            }
        }
    }

    Card {
        id: deploy
        objectName: "DeployPanel"
        anchors { right: parent.right; bottom: parent.bottom }
        width: panel.wide ? panel.columnWidth + Theme.gap : panel.width
        height: panel.wide ? panel.height : 96

        SliderBar { id: slider; x: Theme.radius; y: 1; width: parent.width - 56; widget: panel.tab.DeploySlider }

        Caption {
            anchors { left: slider.right; right: parent.right; top: slider.top; bottom: slider.bottom }
            widget: panel.tab.DeployPercent
            centered: true
            bold: true
        }

        PushButton {
            anchors { left: parent.left; right: all.left; top: all.top; bottom: all.bottom; leftMargin: 5; rightMargin: 4 }
            widget: panel.tab.DeployButton
            padding: 3
        }

        PushButton {
            id: all
            anchors { right: parent.right; top: slider.bottom; bottom: parent.bottom; margins: 5; topMargin: 0 }
            width: 56
            widget: panel.tab.DeployAllButton
            text: "Deploy All"
            padding: 6
        }
    }
}
