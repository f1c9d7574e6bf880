import QtQuick
import Kit

PopUp {
    id: view

    required property QtObject screen

    component Reward: Control {
        id: reward

        property alias title: titleCaption.widget
        property alias status: statusCaption.widget
        property color light

        width: (parent.width - 2 * parent.spacing) / 3
        height: 190

        Glow { anchors { fill: emblem; margins: -14 } tint: reward.light; opacity: 0.4 }
        Picture { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; y: 16; picture: reward.widget.picture; size: 76 }

        Caption {
            id: titleCaption
            anchors { left: parent.left; right: parent.right; top: emblem.bottom; bottom: statusCaption.top; margins: Theme.radius }
            size: 12
            bold: true
            centered: true
        }

        Caption {
            id: statusCaption
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: 32
            baseColor: Theme.secondaryText
            centered: true
        }
    }

    shown: true
    title: "Choose your reward"
    picture: "ads/gift"
    panelWidth: 540
    closeButton: screen.CloseButton

    Column {
        spacing: Theme.gap

        Row {
            width: parent.width
            spacing: Theme.radius

            Reward {
                widget: view.screen.DiamondButton
                title: view.screen.WatchAdDiamondsTitleText
                status: view.screen.CurrentDiamondsText
                light: Theme.diamond
            }

            Reward {
                widget: view.screen.CraftingResearchButton
                title: view.screen.CraftingResearchTitleText
                status: view.screen.CurrentCraftingResearchText
                light: Theme.good
            }

            Reward {
                widget: view.screen.FireBurningButton
                title: view.screen.FireBurningTitleText
                status: view.screen.CurrentFireBurningText
                light: Theme.bad
            }
        }

        Caption { widget: view.screen.IntroText; width: parent.width; baseColor: Theme.secondaryText; centered: true }
    }
}
