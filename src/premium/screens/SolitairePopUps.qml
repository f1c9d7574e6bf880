import QtQuick
import Kit

Item {
    id: view

    required property QtObject screen

    component Choice: PushButton {
        width: parent.width
        height: 38
    }

    component Headline: Caption {
        width: parent.width
        size: 17
        bold: true
        centered: true
    }

    component Note: Caption {
        width: parent.width
        baseColor: Theme.secondaryText
        centered: true
    }

    // A picture, and beside it a column of words and choices.
    component Illustrated: Item {
        property alias picture: illustration.picture
        default property alias lines: column.data

        implicitHeight: Math.max(column.implicitHeight, illustration.height)

        Picture {
            id: illustration
            anchors.verticalCenter: parent.verticalCenter
            size: 190
        }

        Column {
            id: column
            anchors { left: illustration.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.gap }
            spacing: Theme.radius
        }
    }

    PopUp {
        widget: view.screen.StartPopup
        panelWidth: 520

        Illustrated {
            picture: "cardtable/fan"

            Headline { text: "Daily Solitaire" }
            Note {
                text: "Build each suit from ace to king. Drag cards to move them, or double tap one to send it home. "
                    + "Your best score is paid in diamonds, and a win adds five."
            }
            Choice { height: 44; widget: view.screen.StartButton; tint: Theme.good; size: Theme.figureSize; bold: true }
            Choice { widget: view.screen.SkipButton }
            Choice { widget: view.screen.LeaveButton; text: "Return to game" }
        }
    }

    PopUp {
        widget: view.screen.CooldownPopup
        panelWidth: 520

        Illustrated {
            picture: "cardtable/rest"

            Headline { widget: view.screen.DailyAttemptsUsedText }
            Note { text: "Three new attempts are yours when the time is up. Until then you can play for practice." }
            Choice { widget: view.screen.PracticeButton; text: "Practice Run"; tint: Theme.info }
            Choice { widget: view.screen.LeaveButton; text: "Return to game" }
        }
    }

    PopUp {
        widget: view.screen.GameOverPopup
        panelWidth: 540

        Illustrated {
            picture: view.screen.GameOverPopup.picture

            Headline { widget: view.screen.FinalScoreText }
            Caption { width: parent.width; widget: view.screen.FinalRewardText; size: Theme.figureSize; centered: true }
            Choice { widget: view.screen.ReturnButton; tint: Theme.good; bold: true }
            Choice { widget: view.screen.TryAgainButton }
            Note { widget: view.screen.DailyAttemptsUsedText }
            Choice {
                widget: view.screen.PracticeButton
                text: "Practice Run" + (view.screen.ForfeitWarning.shown ? "\nGives up these diamonds!" : "")
            }
        }
    }

    PopUp {
        widget: view.screen.SettingsPanel
        closeButton: view.screen.SettingsButton
        title: "Table Settings"
        picture: "icons/settings"
        panelWidth: 340
        level: -1

        Column {
            spacing: Theme.radius

            Choice { widget: view.screen.SimpleCardsButton }
            Choice { widget: view.screen.AutoWinButton }
            Note { text: "Auto Win finishes the deal for you once no column has a card face down." }
            Choice { widget: view.screen.ResetButton; text: "New Deal"; picture: "glyphs/repeat" }
            Note { text: "A new deal starts the score over, and costs no attempt." }
        }
    }

    Confirmation {
        widget: view.screen.EndConfirmPopup
        emblem: "icons/solitaire"
        question: "End this deal?"
        detail: "Its score counts as it stands."
        yesButton: view.screen.EndGameButton
        noButton: view.screen.EndConfirmButton
    }
}
