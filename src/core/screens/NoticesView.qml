import QtQuick
import Kit

Item {
    id: view

    required property QtObject screen

    PopUp {
        widget: view.screen.FireFlasksPopUp
        closeButton: view.screen.CloseFireFlasksButton
        title: "Fire unlocked!"
        picture: widget.picture

        Caption {
            text: "Every research you finish now leaves fuel behind. Burn it on the Fire screen, and spend the Fire on upgrades that outlast a prestige."
        }
    }

    PopUp {
        widget: view.screen.AcceleratorGeneratorsPopUp
        closeButton: view.screen.CloseGeneratorsButton
        title: "Accelerator Generators"
        picture: "icons/accelerators"

        Caption {
            text: "Each accelerator can now have a generator, bought with Fire. A generator feeds its accelerator every second, and takes nothing from you."
        }
    }

    Confirmation {
        widget: view.screen.SolitiarePopUp
        emblem: "icons/solitaire"
        question: "Go to the Daily Solitaire?"
        detail: "Your game is saved first, and the time you spend at the table counts as time away."
        yesButton: view.screen.GoToSolitaireButton
        noButton: view.screen.StayButton
    }
}
