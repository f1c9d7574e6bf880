import QtQuick
import Kit
import "../../persistence/screens"

Page {
    id: view

    title: "Save Settings"
    header: PushButton { widget: view.screen.FullResetButton; text: "Full Reset"; picture: "glyphs/trash"; pictureSize: 16; tint: Theme.bad }

    Card {
        id: summary
        width: parent.width
        height: Math.max(84, parent.height * 0.32)

        Glow { anchors.centerIn: emblem; width: summary.height; height: width; tint: Theme.accent; opacity: 0.4 }

        Picture {
            id: emblem
            anchors { left: parent.left; leftMargin: 2 * Theme.gap; verticalCenter: parent.verticalCenter }
            picture: "glyphs/save"
            size: Math.min(80, summary.height * 0.55)
            tint: Theme.accent
        }

        Column {
            anchors { left: emblem.right; right: saves.left; margins: 2 * Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 3

            Caption { widget: view.screen.GameTimeText; width: parent.width; height: 36; size: Theme.headingSize; bold: true }

            Caption {
                width: parent.width
                text: "The game saves every 10 seconds, and keeps 50 backups."
                size: Theme.smallSize
                baseColor: Theme.secondaryText
            }
        }

        Column {
            id: saves
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 170
            spacing: Theme.smallGap

            PushButton { widget: view.screen.LocalSaveButton; width: parent.width; text: "Local Save"; picture: "glyphs/save"; tint: Theme.good }
            PushButton { widget: view.screen.CloudSaveButton; width: parent.width; text: "Cloud Save"; picture: "glyphs/cloud"; tint: Theme.info }
        }
    }

    SaveSystemSaveSection {
        anchors { top: summary.bottom; topMargin: Theme.radius }
        width: parent.width
        height: parent.height - y
        section: view.screen.SaveSection
    }

    Confirmation {
        widget: view.screen.FullResetPanel
        emblem: "glyphs/warning"
        question: "Are you sure you want to <color=red>FULL RESET</color>?"
        detail: "This is not a prestige, you will lose <color=red>ALL PROGRESS</color>! Includes, Flasks, Tubes, and Shared Data!\nThe backups, and the copies of unreadable saves that were set aside, are kept."
        yesButton: view.screen.FullResetYes
        noButton: view.screen.FullResetNo
        yesTint: Theme.bad
    }
}
