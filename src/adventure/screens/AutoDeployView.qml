import QtQuick
import Kit

Page {
    id: view

    title: "Auto Deploy"
    header: [
        Card {
            width: 280
            height: parent.height

            Caption {
                id: allRates
                widget: view.screen.AutoDeployChangeAllRateText
                width: 110
                height: parent.height
                size: Theme.smallSize
                centered: true
            }

            SliderBar {
                anchors { left: allRates.right; right: parent.right; rightMargin: Theme.radius }
                widget: view.screen.AllAutoDeploySlider
            }
        },
        PushButton { widget: view.screen.ToggleAllButton; text: "Toggle All"; picture: "glyphs/power"; pictureSize: 14 }
    ]

    Grid {
        id: grid
        anchors { fill: parent; rightMargin: detail.width + Theme.radius }
        columns: 3
        spacing: Theme.smallGap

        Repeater {
            model: view.screen.AutoDeploys

            Box {
                id: tile

                required property QtObject row

                width: (grid.width - 2 * grid.spacing) / 3
                height: (grid.height - 2 * grid.spacing) / 3
                color: Theme.alpha(Theme.card, 0.4)

                Picture { anchors.centerIn: parent; visible: !tile.row.shown; picture: "tubesheet/17"; size: 40; opacity: 0.4 }

                PushButton {
                    anchors.fill: parent
                    visible: tile.row.shown && widget.shown
                    widget: tile.row.Unlock
                    picture: tile.row.Icon.picture
                    pictureTint: Theme.secondaryText
                    pictureSize: 18
                    padding: 3
                    size: Theme.smallSize
                }

                Control {
                    id: deployer

                    readonly property bool roomy: height > 110

                    anchors.fill: parent
                    visible: tile.row.shown && widget.shown
                    widget: tile.row.Deployer
                    baseColor: Theme.card

                    Soldier {
                        id: soldier
                        x: deployer.roomy ? (parent.width - width) / 2 : 2
                        y: Theme.radius
                        size: deployer.roomy ? parent.height - 74 : 44
                        widget: tile.row.Icon
                        gear: tile.row.SwitchedOn.shown ? "arena/soldier" : "arena/sleeper"

                        Glow { anchors { fill: parent; margins: -4 } z: -1; tint: Theme.visibleOnPanel(tile.row.Fill.tint); opacity: 0.4 }
                    }

                    Caption {
                        x: deployer.roomy ? 0 : soldier.width
                        y: deployer.roomy ? amount.y - height : soldier.y + 4
                        width: parent.width - x - 2
                        height: deployer.roomy ? 28 : 34
                        widget: tile.row.Title
                        centered: true
                        bold: true
                    }

                    Caption {
                        id: amount
                        anchors { left: parent.left; right: parent.right; bottom: progress.top; margins: 3 }
                        height: 20
                        widget: tile.row.Amount
                        size: Theme.smallSize
                        centered: true
                    }

                    Bar { id: progress; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 7 } widget: tile.row.Fill; height: 5 }
                }
            }
        }
    }

    Card {
        anchors.fill: detail
        visible: !detail.visible

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            Soldier { anchors.horizontalCenter: parent.horizontalCenter; size: 100; picture: "tubesheet/glass"; gear: "arena/sleeper" }

            Caption {
                width: parent.width
                text: "Unlock a deployer and select it. It sends a share of your tubes to the army, again and again."
                baseColor: Theme.secondaryText
                centered: true
            }
        }
    }

    Card {
        id: detail
        anchors.right: parent.right
        width: Math.round(parent.width * 0.35)
        height: parent.height
        widget: view.screen.AutoDeployInformation
        borderColor: Theme.visibleOnPanel(view.screen.AutoDeployIcon.tint)

        Caption {
            id: name
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.radius }
            height: 20
            widget: view.screen.AutoDeployName
            size: Theme.headingSize
            bold: true
            centered: true
        }

        Recruiting {
            anchors { left: parent.left; right: parent.right; top: name.bottom; bottom: rate.top; margins: Theme.radius; bottomMargin: 0 }
            screen: view.screen
        }

        SliderBar {
            id: rate
            anchors { left: parent.left; right: percent.left; bottom: toggle.top; leftMargin: Theme.radius; bottomMargin: 2 }
            widget: view.screen.AutoDeploySlider
        }

        Caption {
            id: percent
            anchors { right: parent.right; top: rate.top; bottom: rate.bottom }
            width: 48
            widget: view.screen.AutoDeployRateText
            bold: true
            centered: true
        }

        PushButton {
            id: toggle
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.radius }
            width: 56
            height: 42
            widget: view.screen.AutoDeployToggle
            picture: "glyphs/power"
            pictureSize: 13
            padding: 6
        }

        PushButton {
            anchors { left: toggle.right; right: parent.right; top: toggle.top; bottom: toggle.bottom }
            anchors { leftMargin: Theme.smallGap; rightMargin: Theme.radius }
            widget: view.screen.AutoDeployUpgrade
            padding: 3
        }
    }
}
