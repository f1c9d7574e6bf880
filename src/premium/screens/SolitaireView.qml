import QtQuick
import Kit

Item {
    id: view

    required property QtObject screen

    anchors.fill: parent

    Rectangle {
        width: Theme.sideBarWidth
        height: parent.height
        color: Theme.sideBar

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: Theme.radius

            Row {
                spacing: Theme.smallGap

                Picture { picture: "icons/solitaire" }
                Caption { width: 95; height: Theme.controlHeight; text: "Daily Solitaire"; size: Theme.figureSize; bold: true }
            }

            Card {
                width: parent.width
                height: 84

                Caption {
                    anchors { fill: parent; margins: Theme.smallGap; bottomMargin: 26 }
                    widget: view.screen.ScoreText
                    size: 17
                    wrap: false
                    bold: true
                    centered: true
                }

                Caption {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap }
                    height: 18
                    widget: view.screen.HighscoreText
                    baseColor: Theme.secondaryText
                    wrap: false
                    centered: true
                }
            }

            Card {
                width: parent.width
                height: 50

                Caption {
                    anchors { fill: parent; margins: 3; bottomMargin: 16 }
                    widget: view.screen.ScoreMultiText
                    size: Theme.smallSize
                    centered: true
                }

                Bar {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
                    widget: view.screen.ScoreMultiFill
                    baseTint: Theme.gold
                }
            }

            Caption {
                width: parent.width
                visible: view.screen.PracticeNote.shown
                text: "Practice: no diamonds"
                baseColor: Theme.gold
                centered: true
            }
        }

        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            spacing: Theme.smallGap

            PushButton { width: parent.width; height: 34; widget: view.screen.LearnButton; text: "How to play"; picture: "icons/guide" }
            PushButton { width: parent.width; height: 34; widget: view.screen.SettingsButton; text: "Settings"; picture: "icons/settings" }
            PushButton { width: parent.width; height: 34; widget: view.screen.EndConfirmButton; text: "End Game"; picture: "glyphs/power" }
        }
    }

    SolitairePopUps { screen: view.screen }
}
