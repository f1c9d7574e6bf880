import QtQuick
import Kit

Page {
    id: view

    component Heading: Item {
        property alias icon: icon.widget
        property alias text: words.text

        width: parent.width
        height: 20

        Picture { id: icon; x: 2; size: parent.height }

        Caption {
            id: words
            anchors { left: icon.right; leftMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
            size: Theme.figureSize
            bold: true
        }
    }

    titleWidget: screen.TitleText
    header: [
        Card {
            width: 130
            height: Theme.controlHeight
            color: Theme.well

            Caption {
                anchors { fill: parent; margins: Theme.smallGap }
                widget: view.screen.FuelText
                size: Theme.figureSize
                bold: true
                centered: true
            }
        },
        PushButton { widget: view.screen.BoughtUpgradesButton; width: 140 },
        PushButton { widget: view.screen.BuyMaxButton; width: 76; bold: true }
    ]

    Card {
        id: furnace
        anchors { top: parent.top; bottom: fuelUpgrades.top; bottomMargin: fuelUpgrades.height > 0 ? Theme.smallGap : 0 }
        width: parent.width * 0.4

        Column {
            id: amounts
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.radius; topMargin: Theme.smallGap }

            Caption {
                widget: view.screen.FireText
                width: parent.width
                height: 24
                size: Theme.titleSize
                baseColor: Theme.fire
                bold: true
                centered: true
            }

            Caption { widget: view.screen.FirePerSecondText; width: parent.width; height: 15; centered: true }
        }

        FireHearth {
            anchors { left: parent.left; right: parent.right; top: amounts.bottom; bottom: conversion.top }
            alight: view.screen.Flame.shown
            cold: view.screen.Cold.shown
            heat: cold ? 1 : view.screen.BurnFill.fill
        }

        Row {
            id: conversion

            readonly property real sideWidth: (width - arrow.width) / 2 - spacing

            anchors { left: burn.left; right: burn.right; bottom: burn.top; bottomMargin: 3 }
            spacing: Theme.smallGap
            opacity: burn.opacity

            Caption {
                widget: view.screen.FuelConversionText
                width: conversion.sideWidth
                height: arrow.height
                horizontalAlignment: Text.AlignRight
            }

            Picture { id: arrow; picture: "glyphs/arrow"; size: 15; rotation: -90; tint: Theme.secondaryText }
            Caption { widget: view.screen.FireConversionText; width: conversion.sideWidth; height: arrow.height; baseColor: Theme.fire }
        }

        Bar {
            id: burn
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
            widget: view.screen.BurnFill
            baseTint: Theme.fire
            captioned: true
            opacity: view.screen.Cold.shown ? 0.4 : 1

            Caption { anchors.fill: parent; widget: view.screen.BurnTimeText; size: Theme.smallSize; centered: true }
        }
    }

    Column {
        id: fuelUpgrades
        anchors.bottom: parent.bottom
        width: furnace.width
        spacing: Theme.smallGap

        PushButton { widget: view.screen.FuelGainsButton; width: parent.width; height: 34; size: Theme.smallSize }
        PushButton { widget: view.screen.BurnSpeedButton; width: parent.width; height: 34; size: Theme.smallSize }
    }

    ScrollArea {
        anchors { fill: parent; leftMargin: furnace.width + Theme.radius }

        Heading { icon: view.screen.InformationIcon; text: "Fire Upgrades" }

        Repeater {
            model: view.screen.FireUpgrades

            FireUpgradeTile {
                id: fireTile

                required property QtObject row

                widget: row.Upgrade
                baseColor: row.Max.shown ? Theme.well : Theme.card

                Caption {
                    anchors.fill: parent
                    widget: fireTile.row.LevelText
                    size: Theme.smallSize
                    baseColor: Theme.fire
                    bold: true
                    horizontalAlignment: Text.AlignRight
                }

                Picture {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: fireTile.row.Max.shown
                    picture: "glyphs/check"
                    size: 18
                    tint: Theme.gold
                }
            }
        }

        Column {
            width: parent.width
            visible: view.screen.IcePanel.shown
            spacing: Theme.smallGap
            topPadding: Theme.smallGap

            Heading {
                icon: view.screen.IceIcon
                text: "Ice Upgrades"

                Caption {
                    anchors { fill: parent; leftMargin: parent.width / 2; rightMargin: Theme.radius }
                    widget: view.screen.IceText
                    size: Theme.figureSize
                    baseColor: Theme.ice
                    bold: true
                    horizontalAlignment: Text.AlignRight
                }
            }

            Repeater {
                model: view.screen.IceUpgrades

                FireUpgradeTile {
                    id: iceTile

                    required property QtObject row

                    widget: row.Upgrade

                    Box {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        visible: iceTile.row.Bought.shown
                        width: 32
                        height: 18
                        radius: height / 2
                        color: iceTile.selected ? Theme.info : Theme.well

                        Box {
                            x: iceTile.selected ? parent.width - width - y : y
                            y: 2
                            width: parent.height - 2 * y
                            height: width
                            radius: width / 2
                            color: iceTile.selected ? Theme.text : Theme.secondaryText
                        }
                    }
                }
            }
        }
    }
}
