import QtQuick
import Kit

Page {
    id: view

    readonly property real dialHeight: Math.max(62, 0.14 * height)

    component Dial: Card {
        id: dial

        property alias label: caption.widget
        property QtObject slider
        property alias picture: icon.picture

        width: parent.tileWidth
        height: view.dialHeight

        Picture { id: icon; x: Theme.radius; y: 7; size: 22 }

        Caption {
            id: caption
            anchors { left: icon.right; right: parent.right; top: icon.top; bottom: icon.bottom; leftMargin: Theme.radius }
            size: Theme.figureSize
            bold: true
        }

        SliderBar {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap; bottomMargin: 2 }
            widget: dial.slider
        }
    }

    title: "Game Settings"
    header: PushButton { widget: view.screen.PatchNotesButton; text: "View Patch Notes"; picture: "icons/guide" }

    ScrollArea {
        anchors.fill: parent

        TileGrid {
            columns: 3

            Card {
                width: parent.tileWidth
                height: view.dialHeight

                Glow { anchors.centerIn: parent; width: 60; height: width; tint: Theme.accent; opacity: 0.25 }

                Caption {
                    y: 6
                    width: parent.width
                    text: "Large numbers read"
                    size: Theme.smallSize
                    baseColor: Theme.secondaryText
                    centered: true
                }

                Caption {
                    anchors { fill: parent; margins: Theme.radius; topMargin: 20 }
                    widget: view.screen.SampleText
                    size: Theme.titleSize
                    baseColor: Theme.accent
                    bold: true
                    centered: true
                }
            }

            Dial { label: view.screen.GameSpeedText; slider: view.screen.GameSpeedSlider; picture: "icons/accelerators" }
            Dial { label: view.screen.UIScaleText; slider: view.screen.UIScaleSlider; picture: "icons/extras" }
        }

        TileGrid {
            columns: 3

            Repeater {
                model: view.screen.Options

                SettingTile { width: parent.tileWidth; height: Math.max(40, 0.145 * view.height - 10) }
            }
        }
    }
}
