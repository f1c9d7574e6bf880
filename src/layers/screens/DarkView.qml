import QtQuick
import Kit

Page {
    id: view

    readonly property color violet: "#9a5cff"
    readonly property color frost: "#9fe6ff"

    titleWidget: screen.TitleText
    header: [
        PushButton { widget: view.screen.ExplainButton; text: "How it works"; picture: "glyphs/info"; pictureSize: 14 },
        PushButton { widget: view.screen.ExitButton; text: "Back to the map"; picture: "icons/map" }
    ]

    Card {
        id: sky
        anchors { top: parent.top; bottom: iceAge.top; bottomMargin: Theme.smallGap }
        width: parent.width * 0.42
        color: Theme.well
        bottomColor: Theme.mix(Theme.well, view.violet, 0.16)

        Item {
            id: orbit
            anchors { top: parent.top; bottom: amounts.top; horizontalCenter: parent.horizontalCenter; topMargin: 4 }
            width: Math.min(height, parent.width)

            Picture { anchors.centerIn: parent; widget: view.screen.Eclipse; size: orbit.width }
            Picture { anchors.centerIn: parent; widget: view.screen.DarkItem; size: orbit.width * 0.36 }

            // A moon for each tier, lit once it is bought.
            Repeater {
                model: view.screen.DarkCraftingList

                Box {
                    required property QtObject row
                    required property int index
                    readonly property real angle: 2 * Math.PI * index / view.screen.DarkCraftingList.count

                    x: (orbit.width - width) / 2 + Math.sin(angle) * orbit.width * 0.45
                    y: (orbit.height - height) / 2 - Math.cos(angle) * orbit.width * 0.45
                    width: orbit.width * 0.075
                    height: width
                    radius: width / 2
                    color: row.Bought.shown ? Theme.accent : Theme.well
                    borderColor: row.Bought.shown ? Theme.text : view.violet
                    borderWidth: 1
                }
            }
        }

        TileGrid {
            id: amounts
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.smallGap }
            width: parent.width - 2 * Theme.smallGap
            columns: sky.height > sky.width ? 1 : 2

            Repeater {
                model: [view.screen.DarkEnergy, view.screen.DarkMatter]

                Caption {
                    required property QtObject modelData

                    widget: modelData
                    width: amounts.tileWidth
                    height: 46
                    size: Theme.headingSize
                    centered: true
                    verticalAlignment: Text.AlignTop
                }
            }
        }
    }

    Card {
        id: iceAge
        anchors.bottom: parent.bottom
        width: sky.width
        height: Math.max(108, parent.height * 0.32)
        color: Theme.well
        borderColor: view.screen.InIceAge.shown ? view.frost : Theme.outline

        Artwork {
            anchors { fill: parent; margins: 3 }
            picture: "iceage/glacier"
            stretch: true
            opacity: view.screen.InIceAge.shown ? 0.8 : 0.5
        }

        Caption {
            anchors { left: toggle.left; right: toggle.right; top: parent.top; bottom: toggle.top; topMargin: 4; bottomMargin: 2 }
            widget: view.screen.IceAgeProduction
            size: 12
            centered: true
        }

        PushButton {
            id: toggle
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
            widget: view.screen.IceAgeStart
            tint: view.frost
            size: Theme.figureSize
            bold: true
        }
    }

    ScrollArea {
        id: list
        anchors { fill: parent; leftMargin: sky.width + Theme.radius }

        Repeater {
            model: view.screen.DarkCraftingList

            DarkTier { width: parent.width; hue: view.violet; share: list.height / view.screen.DarkCraftingList.count - list.spacing }
        }
    }

    Confirmation {
        widget: view.screen.IceEnterAgeConfirm
        emblem: "iceage/emblem"
        question: "Enter The Ice Age?"
        detail: view.screen.EnterWarningText.text
        yesButton: view.screen.ConfirmButton
        noButton: view.screen.CancelButton
    }

    Confirmation {
        widget: view.screen.IceExitAgeConfirm
        emblem: "iceage/emblem"
        question: "Exit The Ice Age?"
        detail: "Your Energy production returns to normal and you stop gaining Dark Matter. You keep your Dark Matter "
                + "and your time in the Ice Age, and a Freeze Mode run goes on."
        yesButton: view.screen.ConfirmButton
        noButton: view.screen.CancelButton
    }

    PopUp {
        widget: view.screen.DarkExplain
        title: view.screen.TitleText.text
        picture: view.screen.DarkItem.picture
        panelWidth: 500
        closeButton: view.screen.CloseExplainButton

        ScrollArea {
            Caption { widget: view.screen.ExplainText; width: parent.width; size: 12 }
        }
    }
}
