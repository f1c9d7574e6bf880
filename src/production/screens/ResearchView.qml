import QtQuick
import Kit

Page {
    id: view

    readonly property real textScale: Math.max(1, Math.min(height / 370, 1.4))

    titleWidget: screen.TitleText
    header: [
        Row {
            anchors.verticalCenter: parent.verticalCenter
            visible: view.screen.CurrentPanel.shown

            Repeater {
                model: view.screen.Shelf

                // Only a display: the flask in work stands in a light, not on a control's fill.
                Item {
                    id: place

                    required property QtObject row

                    width: 28
                    height: Theme.controlHeight

                    Glow {
                        anchors.centerIn: parent
                        width: 34
                        height: width
                        visible: place.row.InWork.shown
                        tint: Theme.accent
                        opacity: 0.8
                    }

                    Picture {
                        anchors.centerIn: parent
                        widget: place.row.Icon
                        size: 22
                        opacity: place.row.Researched.shown || place.row.InWork.shown ? 1 : 0.3
                    }
                }
            }
        },
        Caption {
            widget: view.screen.MasteryEffectResearchText
            width: 120
            height: parent.height
            size: Theme.smallSize
            centered: true
        },
        PushButton { widget: view.screen.AutoResearchButton; width: 100; size: Theme.smallSize }
    ]

    Card {
        id: current
        widget: view.screen.CurrentPanel
        width: parent.width * 0.42
        height: parent.height

        Picture {
            id: emblem
            anchors { left: parent.left; top: parent.top; margins: Theme.radius }
            widget: view.screen.Current
            size: 24
        }

        Caption {
            anchors { left: emblem.right; right: parent.right; top: emblem.top; bottom: emblem.bottom }
            anchors.rightMargin: emblem.width + Theme.radius
            widget: view.screen.CurrentItemText
            size: 17
            bold: true
            centered: true
        }

        ResearchGlass {
            anchors { left: parent.left; right: parent.right; top: emblem.bottom; bottom: progress.top; margins: Theme.gap }
            screen: view.screen
        }

        Bar {
            id: progress
            anchors { left: parent.left; right: parent.right; bottom: timeLeft.top; margins: Theme.gap; bottomMargin: 3 }
            widget: view.screen.ResearchFill
            height: 8
        }

        Caption {
            id: timeLeft
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap; bottomMargin: 4 }
            widget: view.screen.CurrentTimeText
            height: 32
            size: 12
            centered: true
        }
    }

    Item {
        anchors { fill: parent; leftMargin: current.width + Theme.radius }
        visible: current.visible

        Card {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: start.top; bottomMargin: Theme.smallGap }

            Caption {
                anchors { fill: parent; margins: Theme.gap; topMargin: 6; bottomMargin: boost.height + Theme.gap }
                widget: view.screen.CurrentDescriptionText
                size: 12 * view.textScale
            }

            Caption {
                id: boost
                anchors { left: parent.left; right: story.left; bottom: parent.bottom; margins: Theme.gap; bottomMargin: 6 }
                widget: view.screen.CurrentBoostText
                height: 30 * view.textScale
                size: Theme.bodySize * view.textScale
                baseColor: Theme.accent
            }

            Caption {
                id: story
                anchors { right: parent.right; rightMargin: Theme.gap; top: boost.top; bottom: boost.bottom }
                widget: view.screen.CurrentStoryText
                size: Theme.smallSize
                baseColor: Theme.secondaryText
                horizontalAlignment: Text.AlignRight
            }
        }

        Card {
            id: start
            anchors { bottom: next.visible ? next.top : parent.bottom; bottomMargin: next.visible ? Theme.smallGap : 0 }
            width: parent.width
            height: Math.min(Math.max(74, parent.height * 0.25), 110)

            Column {
                objectName: "ResearchRequirement"
                anchors { left: parent.left; right: startButton.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                spacing: 4

                Caption { widget: view.screen.CurrentRequirementText; width: parent.width; height: 32; size: 12 }
                Bar { widget: view.screen.RequirementFill; width: parent.width }

                Caption {
                    widget: view.screen.CurrentRequirementPreFuelText
                    width: parent.width
                    height: 13
                    size: Theme.smallSize
                    baseColor: Theme.secondaryText
                }
            }

            PushButton {
                id: startButton
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.radius }
                widget: view.screen.StartButton
                // Only a button that is ready draws the eye.
                baseColor: tint.g > tint.r ? Theme.research : Theme.control
                width: parent.width * 0.44
                size: Theme.headingSize
                bold: true
            }
        }

        Card {
            id: next
            anchors.bottom: parent.bottom
            widget: view.screen.NextPanel
            width: parent.width
            height: Math.max(56, parent.height * 0.2)

            Picture {
                id: nextItem
                anchors { left: parent.left; leftMargin: Theme.radius; verticalCenter: parent.verticalCenter }
                widget: view.screen.Next
                size: 42
            }

            Column {
                id: nextName
                anchors { left: nextItem.right; leftMargin: Theme.radius; verticalCenter: parent.verticalCenter }
                width: parent.width * 0.32

                Caption { text: "Up next"; size: Theme.smallSize; baseColor: Theme.secondaryText }
                Caption { widget: view.screen.NextItemText; width: parent.width; height: 17; size: Theme.figureSize; bold: true }
                Caption { widget: view.screen.NextRequirementStartText; width: parent.width; height: 14; size: Theme.smallSize }
            }

            Caption {
                anchors { left: nextName.right; right: parent.right; top: parent.top; bottom: parent.bottom }
                anchors { margins: 4; rightMargin: Theme.gap }
                widget: view.screen.NextTimeText
                size: Theme.smallSize
                baseColor: Theme.secondaryText
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    Card {
        anchors.fill: parent
        widget: view.screen.Max

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: view.height * 0.38
                height: width

                Glow { anchors { fill: parent; margins: -0.25 * parent.width } tint: Theme.gold; opacity: 0.35 }
                Picture { anchors.fill: parent; widget: view.screen.Max }
            }

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Everything is researched!"
                size: Theme.titleSize
                bold: true
            }

            Row {
                spacing: Theme.gap

                Repeater {
                    model: view.screen.Shelf

                    Picture {
                        required property QtObject row

                        widget: row.Icon
                        size: 48
                    }
                }
            }
        }
    }
}
