import QtQuick
import Kit

Page {
    id: view

    title: "Prestige"
    header: [
        PushButton { widget: view.screen.AutoPrestigeButton; width: 125 },
        PushButton { widget: view.screen.ExplanationButton; text: "How it works"; picture: "glyphs/info"; pictureSize: 14 }
    ]

    Card {
        id: hoard
        anchors { top: parent.top; bottom: uniques.top; bottomMargin: uniques.height > 0 ? Theme.smallGap : 0 }
        width: Math.round(parent.width * 0.46)

        Item {
            id: stage

            readonly property real side: Math.min(width, height)

            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: holdings.top; margins: Theme.smallGap }

            Picture { anchors.centerIn: parent; size: stage.side; picture: "prestige/rays" }
            Glow { id: glow; anchors.centerIn: parent; width: stage.side; height: width; tint: Theme.gold; opacity: 0.25 }
            Picture { id: golden; anchors.centerIn: parent; size: stage.side * 0.7; widget: view.screen.PrestigeIcon }

            ParallelAnimation {
                id: celebration
                NumberAnimation { target: glow; property: "opacity"; from: 1; to: 0.25; duration: Theme.slow }

                NumberAnimation {
                    target: golden
                    property: "scale"
                    from: 0.6
                    to: 1
                    duration: Theme.slow
                    easing.type: Easing.OutElastic
                }
            }

            Connections {
                target: view.screen.Prestiged
                function onPlayed() { celebration.restart() }
            }
        }

        Column {
            id: holdings
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }

            Caption {
                widget: view.screen.CurrencyText
                width: parent.width
                height: 24
                size: 17
                baseColor: Theme.gold
                bold: true
                centered: true
            }

            Caption { widget: view.screen.EffectText; width: parent.width; height: 32; size: 12; centered: true }
        }
    }

    Card {
        id: run
        anchors { left: hoard.right; right: parent.right; top: parent.top; leftMargin: Theme.smallGap }
        height: hoard.height - (promotion.visible ? promotion.height + Theme.smallGap : 0)

        Item {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: progress.top; margins: Theme.smallGap }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width

                Caption {
                    widget: view.screen.TotalEnergyText
                    width: parent.width
                    height: 17
                    size: Theme.headingSize
                    centered: true
                }

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: run.height > 180
                    picture: "glyphs/arrow"
                    tint: Theme.secondaryText
                    size: run.height * 0.08
                }

                Caption {
                    widget: view.screen.CurrencyGainText
                    width: parent.width
                    height: Math.min(44, run.height * 0.14)
                    size: height * 0.7
                    baseColor: Theme.gold
                    bold: true
                    centered: true
                }
            }
        }

        Column {
            id: progress
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
            spacing: Theme.smallGap

            Bar {
                widget: view.screen.RequirementFill
                width: parent.width
                baseTint: Theme.gold
                captioned: true

                Caption { anchors.fill: parent; widget: view.screen.RequirementText; centered: true }
            }

            Bar {
                widget: view.screen.CooldownFill
                width: parent.width
                baseTint: Theme.info
                captioned: true

                Caption { anchors.fill: parent; widget: view.screen.CooldownText; centered: true }
            }

            Row {
                width: parent.width
                height: Math.min(80, run.height * 0.27)
                spacing: Theme.smallGap

                PushButton {
                    widget: view.screen.PrestigeButton
                    width: parent.width - (doubler.visible ? doubler.width + parent.spacing : 0)
                    height: parent.height
                    size: Theme.headingSize
                    bold: true
                }

                AdButton {
                    id: doubler
                    widget: view.screen.DoublePrestigeButton
                    width: 118
                    height: parent.height
                    text: "Watch Ad:\n2x next prestige"
                    size: Theme.smallSize
                    padding: Theme.smallGap
                }
            }
        }
    }

    Card {
        id: promotion
        anchors { left: run.left; right: run.right; bottom: hoard.bottom }
        widget: view.screen.PromotionBox
        height: 46

        Picture {
            id: nextLayer
            anchors { left: parent.left; leftMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
            picture: promotion.widget.picture
            size: 34
        }

        Column {
            anchors { left: nextLayer.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.radius }
            spacing: 2

            Caption { widget: view.screen.PromotionText; width: parent.width; height: 28 }
            Bar { fill: promotion.widget.fill; width: parent.width; height: 5; baseTint: Theme.info }
        }
    }

    TileGrid {
        id: uniques
        anchors.bottom: parent.bottom
        columns: Math.max(1, view.screen.UniqueItemsShown.value)

        Repeater {
            model: view.screen.UniqueItems

            Card {
                id: box

                required property QtObject row

                widget: row
                width: uniques.tileWidth
                height: Math.max(48, view.height * 0.11)

                Picture { id: item; x: 3; anchors.verticalCenter: parent.verticalCenter; widget: box.row.Item; size: 32 }

                Column {
                    anchors { left: item.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: 3 }

                    Caption { widget: box.row.Current; width: parent.width; height: 24; bold: true }

                    Caption {
                        widget: box.row.Production
                        width: parent.width
                        height: Math.min(implicitHeight, 21)
                        size: Theme.smallSize
                        baseColor: Theme.secondaryText
                    }
                }
            }
        }
    }

    PopUp {
        widget: view.screen.PrestigeExplanationPanel
        title: "How prestige works"
        picture: view.screen.PrestigeIcon.picture
        panelWidth: 440
        closeButton: view.screen.CloseExplanationButton

        Caption { widget: view.screen.ExplanationText; size: 12 }
    }

    PrestigeConfirmation { screen: view.screen }
}
