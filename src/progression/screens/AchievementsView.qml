import QtQuick
import Kit

Page {
    id: view

    title: "Achievements"
    header: [
        Card {
            width: 80
            height: parent.height
            tint: Theme.diamond

            Caption {
                anchors { fill: parent; margins: 2 }
                widget: view.screen.DiamondText
                size: Theme.headingSize
                baseColor: Theme.diamond
                bold: true
                centered: true
            }
        },
        Bar {
            widget: view.screen.CompletedFill
            width: panel.width
            height: parent.height
            baseTint: Theme.mix(Theme.well, Theme.gold, 0.7)
            borderColor: Theme.outline
            borderWidth: 1
            captioned: true

            Caption {
                anchors { fill: parent; margins: 1 }
                widget: view.screen.AchievementsCompletedText
                size: Theme.smallSize
                centered: true
            }
        }
    ]

    ScrollArea {
        id: cabinet
        anchors { fill: parent; rightMargin: panel.width + 3 }

        TileGrid {
            id: grid

            // The tiles are as large as lets them all be seen, down to nine in a row, which is one for each tier.
            readonly property int mostColumns: 9

            function fits(across: int): bool {
                return Math.ceil(view.screen.TilesShown.value / across) * width / across <= cabinet.height
            }

            spacing: 1
            columns: [5, 6, 7, 8].find(across => fits(across)) ?? mostColumns

            Repeater {
                model: view.screen.AchievementsList

                Control {
                    id: tile

                    required property QtObject row
                    required property int index

                    objectName: "Achievement" + index
                    widget: row.AchievementPicture
                    width: grid.tileWidth
                    height: width
                    radius: width / 5
                    baseColor: Theme.sideBar

                    Picture {
                        anchors { fill: parent; margins: tile.width / 18 }
                        picture: tile.widget.picture
                    }
                }
            }
        }
    }

    Card {
        id: panel
        anchors.right: parent.right
        width: Math.round(parent.width * 0.33)
        height: parent.height

        // The wreath turns golden from the bottom up as the goal comes nearer.
        Item {
            id: stage

            readonly property real side: Math.min(width, height)

            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: details.top; margins: Theme.smallGap }

            Glow {
                anchors.centerIn: parent
                visible: view.screen.Laurels.shown
                width: stage.side
                height: width
                tint: Theme.gold
                opacity: 0.45
            }

            Picture {
                anchors.centerIn: parent
                size: stage.side
                picture: "mastery/wreath"
                tint: Theme.mix(Theme.outline, Theme.secondaryText, 0.3)
            }

            Picture {
                // The leaves span this much of the picture's height, from its foot, and the gold climbs over them
                // alone: a goal that is not reached leaves the tips of the top leaves bare, and one not begun
                // leaves the wreath without gold, its foot too.
                readonly property real leavesFoot: 0.075
                readonly property real leavesTop: 0.927
                readonly property real share: view.screen.AchievementFill.fill

                objectName: "AchievementWreath"
                anchors.centerIn: parent
                size: stage.side
                picture: "mastery/wreath"
                tint: Theme.gold
                fill: share >= 1 ? 1 : share > 0 ? leavesFoot + share * (leavesTop - leavesFoot) : 0
            }

            Picture {
                anchors { centerIn: parent; verticalCenterOffset: -0.05 * stage.side }
                size: stage.side * 0.54
                widget: view.screen.AchievementIcon
            }
        }

        Column {
            id: details
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
            spacing: Theme.smallGap

            Caption {
                widget: view.screen.AchievementNameText
                width: parent.width
                height: 40
                size: Theme.headingSize
                bold: true
                centered: true
            }

            Box {
                width: parent.width
                height: 56
                radius: Theme.radius
                color: Theme.well

                Caption {
                    anchors { fill: parent; margins: 4 }
                    widget: view.screen.AchievementStatusText
                    size: 12
                    baseColor: view.screen.Laurels.shown ? Theme.good : Theme.text
                    centered: true
                }
            }
        }
    }
}
