import QtQuick
import Kit

Page {
    id: view

    titleWidget: screen.TitleText
    header: [
        Caption {
            widget: view.screen.RateText
            width: 150
            height: parent.height
            size: 12
            horizontalAlignment: Text.AlignRight
        },
        Item { width: Theme.smallGap; height: 1 },
        Card {
            width: panel.width
            height: parent.height

            SliderBar {
                anchors { fill: parent; leftMargin: Theme.radius; rightMargin: Theme.radius }
                widget: view.screen.RateSlider
            }
        }
    ]

    ScrollArea {
        id: list

        readonly property real rowHeight: Math.max(44, Math.floor((height + spacing) / entries.count - spacing))

        anchors { fill: parent; rightMargin: panel.width + 3 }

        Repeater {
            id: entries
            model: view.screen.List

            AcceleratorEntry { width: parent.width; height: list.rowHeight }
        }

        Repeater {
            model: view.screen.List

            EmptyPlace {
                required property QtObject row

                visible: !row.Frame.shown
                width: parent.width
                height: list.rowHeight
            }
        }
    }

    Card {
        id: panel
        anchors.right: parent.right
        width: Math.round(parent.width * 0.36)
        height: parent.height

        Caption {
            id: name
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.radius; topMargin: 4 }
            widget: view.screen.NameText
            visible: details.visible
            height: 26
            size: 16
            bold: true
            centered: true
        }

        AcceleratorRing {
            anchors { left: parent.left; right: parent.right; top: name.bottom; margins: 2 * Theme.gap }
            anchors { bottom: details.visible ? details.top : hint.top; topMargin: 2; bottomMargin: Theme.smallGap }
            part: view.screen
            running: details.visible
            opacity: running ? 1 : 0.35
        }

        Caption {
            id: hint
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
            widget: view.screen.HintText
            height: 90
            size: 12
            baseColor: Theme.secondaryText
            centered: true
        }

        Column {
            id: details
            objectName: "AcceleratorDetails"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
            visible: view.screen.InformationPanel.shown
            spacing: Theme.smallGap

            Caption { widget: view.screen.ToSpendText; width: parent.width; height: 28; centered: true }
            PushButton { widget: view.screen.SpendButton; width: parent.width; height: 48; size: 12; bold: true }

            Box {
                visible: view.screen.GeneratorSection.shown
                width: parent.width
                height: generator.height + 6
                radius: Theme.radius
                color: Theme.well

                Column {
                    id: generator
                    x: 3
                    y: 3
                    width: parent.width - 6

                    PushButton {
                        widget: view.screen.BuyGeneratorButton
                        width: parent.width
                        height: 32
                        size: Theme.smallSize
                    }

                    Caption {
                        widget: view.screen.GeneratorOwnedText
                        width: parent.width
                        height: 16
                        bold: true
                        centered: true
                    }

                    Caption {
                        widget: view.screen.GeneratorRateText
                        width: parent.width
                        height: 16
                        size: Theme.smallSize
                        baseColor: view.screen.GeneratorOwnedText.shown ? Theme.accent : Theme.secondaryText
                        centered: true
                    }
                }
            }
        }
    }
}
