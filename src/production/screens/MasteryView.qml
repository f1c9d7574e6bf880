import QtQuick
import Kit

Page {
    id: view

    title: "Mastery"
    header: [
        Caption { widget: view.screen.MasterySlotsText; width: 180; height: parent.height; size: 12; centered: true },
        PushButton { widget: view.screen.AssignAll; text: "Assign All" },
        Card {
            width: panel.width
            height: parent.height

            Caption {
                anchors { fill: parent; margins: 2 }
                widget: view.screen.MasteryEffectResearchText
                size: Theme.smallSize
                centered: true
            }
        }
    ]

    ScrollArea {
        id: list

        readonly property real rowHeight: Math.max(42, Math.floor((height + spacing) / entries.count - spacing))

        anchors { fill: parent; rightMargin: panel.width + 3 }

        Repeater {
            id: entries
            model: view.screen.MasterySlots

            MasteryEntry { width: parent.width; height: list.rowHeight }
        }

        Repeater {
            model: view.screen.MasterySlots

            EmptyPlace {
                required property QtObject row

                visible: !row.SlotImage.shown
                width: parent.width
                height: list.rowHeight
            }
        }
    }

    Card {
        id: panel

        readonly property color itemColor: Theme.visibleOnPanel(view.screen.MasteryXPFill.tint)

        anchors.right: parent.right
        width: Math.round(parent.width * 0.36)
        height: parent.height

        Caption {
            id: name
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.radius; topMargin: 4 }
            widget: view.screen.MasterySlotName
            height: 26
            size: 16
            bold: true
            centered: true
        }

        // The wreath turns golden from the bottom up as the next tier comes nearer.
        Item {
            id: stage

            readonly property real side: Math.min(width, height)

            anchors { left: parent.left; right: parent.right; top: name.bottom; bottom: details.top; margins: 3 }

            Glow { anchors.centerIn: parent; width: stage.side; height: width; tint: panel.itemColor; opacity: 0.4 }

            Picture {
                anchors.centerIn: parent
                size: stage.side
                picture: "mastery/wreath"
                tint: Theme.mix(Theme.outline, Theme.secondaryText, 0.3)
            }

            Picture {
                anchors.centerIn: parent
                size: stage.side
                picture: "mastery/wreath"
                tint: Theme.gold
                fill: view.screen.MasteryXPFill.fill
            }

            Picture {
                anchors { centerIn: parent; verticalCenterOffset: -0.05 * stage.side }
                size: stage.side * 0.62
                widget: view.screen.MasteryIcon
            }
        }

        Column {
            id: details
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
            spacing: Theme.smallGap

            Bar {
                widget: view.screen.MasteryXPFill
                width: parent.width
                captioned: true

                Caption {
                    anchors { fill: parent; margins: 2 }
                    widget: view.screen.MasteryXPText
                    size: Theme.smallSize
                    centered: true
                }
            }

            Caption { widget: view.screen.MasteryEffectText; width: parent.width; height: 44; centered: true }

            Row {
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: details.width / 2

                    Caption {
                        widget: view.screen.MasteryXPPerCraftText
                        width: parent.width - Theme.smallGap
                        height: 18
                        size: Theme.figureSize
                        baseColor: Theme.accent
                        bold: true
                        centered: true
                    }

                    Caption {
                        text: "XP per craft"
                        width: parent.width
                        size: Theme.smallSize
                        baseColor: Theme.secondaryText
                        centered: true
                    }
                }

                PushButton { widget: view.screen.MasteryToggle; width: details.width / 2; height: 36; bold: true }
            }
        }
    }
}
