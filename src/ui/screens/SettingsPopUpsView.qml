import QtQuick
import Kit

Item {
    id: view

    required property QtObject screen

    component Choice: PushButton {
        width: parent.tileWidth
        height: 36
        pictureSize: 18
        pictureTint: picture.startsWith("glyphs/") ? Theme.info : "white"
    }

    component Note: Row {
        property alias picture: icon.picture
        property alias text: words.text

        width: parent.width
        spacing: Theme.gap

        Picture { id: icon }
        Caption { id: words; width: parent.width - x; height: icon.height }
    }

    anchors.fill: parent

    PopUp {
        widget: view.screen.PatchNotesPanel
        closeButton: view.screen.ClosePatchNotesButton
        title: "Patch Notes"
        picture: "icons/guide"
        panelWidth: 430
        level: 1

        Column {
            spacing: Theme.radius

            Item {
                width: parent.width
                height: 40

                Picture { picture: "app/logo"; width: 180; height: parent.height }
                Caption { anchors.fill: parent; widget: view.screen.VersionTextPatch; baseColor: Theme.accent; horizontalAlignment: Text.AlignRight }
            }

            Note { picture: "flasksheet/0"; text: "<b>The laboratory opens.</b> Research nine flasks, craft them, and turn them into Energy." }
            Note { picture: "flasksheet/12"; text: "<b>Prestige, Fire, Ice and Dark</b> wait for those who keep going." }
            Note { picture: "icons/arena"; text: "<b>The Tubes</b> go on an adventure, with skills, potions and simulations." }
            Note { picture: "icons/solitaire"; text: "<b>A daily solitaire</b> pays diamonds for the Diamond Shop." }
        }
    }

    PopUp {
        widget: view.screen.StartSettingsPanel
        closeButton: view.screen.CloseStartSettingsButton
        title: "Welcome to Zendrik!"
        picture: "app/icon"
        panelWidth: 430
        level: 2

        Column {
            spacing: Theme.smallGap

            Caption {
                width: parent.width
                height: 20
                text: "Make yourself at home. You can change all of this later, under Settings."
                baseColor: Theme.secondaryText
                verticalAlignment: Text.AlignTop
            }

            TileGrid {
                columns: 2

                Choice { widget: view.screen.MusicButton; picture: "glyphs/music" }
                Choice { widget: view.screen.FpsButton; picture: "glyphs/play" }
                Choice { widget: view.screen.NotationButton; picture: "energy/0" }
                Choice { widget: view.screen.CraftingFlashingButton; picture: "flasksheet/2" }
            }

            PushButton { widget: view.screen.MonospaceButton; width: parent.width; height: 54 }
        }
    }

    Confirmation {
        widget: view.screen.CloseConfirm
        emblem: "icons/menu"
        question: view.screen.CloseConfirmText.text
        yesButton: view.screen.CloseGameButton
        noButton: view.screen.CancelCloseButton
        level: 100
    }

    Loader {
        anchors.fill: parent
        active: view.screen.IntroAnimation.shown
        sourceComponent: Intro {}
    }
}
