import QtQuick
import Kit

Page {
    id: view

    readonly property bool frozen: screen.RunTimeText.shown

    component Explanation: PopUp {
        id: explanation

        panelWidth: 480

        Component {
            ScrollArea {
                Caption { width: parent.width; text: explanation.widget.text; size: 12 }
            }
        }
    }

    title: "Ice"
    header: [
        PushButton { widget: view.screen.ExplainButton; text: "What is Ice?"; picture: "glyphs/info"; pictureSize: 15 },
        PushButton { widget: view.screen.AutoOnButton; text: "Automation"; picture: "glyphs/repeat"; pictureSize: 15 },
        PushButton { widget: view.screen.BuyMaxButton; width: 76; bold: true }
    ]

    Card {
        id: freezer
        anchors { top: parent.top; bottom: freezeButtons.top; bottomMargin: Theme.smallGap }
        width: parent.width * 0.4
        tint: view.frozen ? Theme.alpha(Theme.info, 0.6) : "white"

        Column {
            id: amounts
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.radius; topMargin: Theme.smallGap }

            Caption {
                widget: view.screen.IceText
                width: parent.width
                height: 24
                size: Theme.titleSize
                baseColor: Theme.ice
                bold: true
                centered: true
            }

            Caption { widget: view.screen.IceEnergyText; width: parent.width; height: 15; centered: true }
        }

        // The golden item stands before the glacier, and is frozen in for as long as a run lasts.
        Item {
            id: scene

            readonly property real side: Math.min(width - Theme.gap, height)

            anchors { left: parent.left; right: parent.right; top: amounts.bottom; bottom: gains.top; margins: 2 }

            Glow { anchors.fill: glacier; tint: Theme.info; opacity: view.frozen ? 0.6 : 0.25 }

            Picture {
                id: glacier
                anchors.centerIn: parent
                picture: "hearth/glacier"
                size: scene.side

                Picture {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 0.07 * scene.side }
                    widget: view.screen.Golden
                    size: 0.52 * scene.side
                }

                Picture {
                    anchors.fill: parent
                    picture: "hearth/block"
                    fill: view.frozen ? 1 : 0

                    Behavior on fill { NumberAnimation { duration: Theme.slow } }
                }
            }
        }

        Column {
            id: gains
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap }

            Caption {
                widget: view.screen.IceGainsText
                width: parent.width
                height: view.frozen ? 24 : 14
                size: Theme.headingSize
                baseColor: view.frozen ? Theme.ice : Theme.secondaryText
                bold: true
                centered: true
            }

            Caption {
                widget: view.screen.FireGainsText
                width: parent.width
                height: view.frozen ? 28 : 15
                size: Theme.smallSize
                centered: true
            }
        }

        Caption {
            anchors { left: parent.left; leftMargin: Theme.radius; top: scene.top }
            widget: view.screen.RunTimeText
            width: 64
            height: 14
            size: Theme.smallSize
            baseColor: Theme.secondaryText
        }
    }

    Column {
        id: freezeButtons
        anchors.bottom: parent.bottom
        width: freezer.width
        spacing: Theme.smallGap

        PushButton { widget: view.screen.FreezeModeButton; width: parent.width; height: 38; size: Theme.figureSize; bold: true }
        PushButton { widget: view.screen.QueueFreezeButton; width: parent.width }
        AdButton { widget: view.screen.DoubleIceButton; width: parent.width; text: "Watch Ad: 2x Ice from this run" }
    }

    ScrollArea {
        anchors { fill: parent; leftMargin: freezer.width + Theme.radius }

        Repeater {
            model: view.screen.IceMakers

            IceMakerCard {}
        }
    }

    Confirmation {
        widget: view.screen.FreezeModeConfirmPopup
        question: "Enter Freeze Mode?"
        detail: view.screen.ConfirmText.text
        emblem: "hearth/glacier"
        yesButton: view.screen.ConfirmButton
        yesTint: yesButton.tint
        noButton: view.screen.CancelButton
    }

    Explanation { widget: view.screen.IceExplain; title: "Ice and Freeze Mode"; picture: "hearth/glacier"; closeButton: view.screen.ExplainButton }
    Explanation { widget: view.screen.AutoOnPopup; title: "Keeping automation on"; picture: "glyphs/repeat"; closeButton: view.screen.AutoOnButton }
}
