import QtQuick
import Kit

Item {
    id: view

    required property QtObject screen

    readonly property real margin: 20

    // Makes its panel only while that is shown.
    component Panel: Loader {
        required property QtObject widget

        anchors { fill: parent; margins: 14 }
        active: widget.shown
    }

    anchors.fill: parent

    Item {
        id: showcase
        anchors { left: parent.left; right: menu.left; verticalCenter: parent.verticalCenter; margins: view.margin }
        height: menu.height

        Picture { id: logo; anchors.horizontalCenter: parent.horizontalCenter; width: 270; height: 60; picture: "app/logo" }

        TitleCentrepiece {
            anchors { top: logo.bottom; bottom: footer.top; topMargin: Theme.smallGap }
            width: parent.width
            screen: view.screen
        }

        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.controlHeight

            Caption {
                width: 120
                height: parent.height
                widget: view.screen.VersionText
                size: Theme.smallSize
                baseColor: Theme.secondaryText
            }

            // The link stands on ground of its own, so that no star of the sky sits against its words.
            Box {
                anchors.fill: chatLink
                radius: Theme.radius
                color: Theme.card
            }

            PushButton {
                id: chatLink
                anchors.right: parent.right
                widget: view.screen.JoinDiscordButton
                text: "Join the Chat"
                picture: "glyphs/link"
                pictureSize: 12
                size: Theme.smallSize
                flat: true
            }
        }
    }

    Item {
        id: menu
        anchors { right: parent.right; rightMargin: view.margin; verticalCenter: parent.verticalCenter }
        width: 400
        height: Math.min(parent.height - 2 * view.margin, 360)

        Row {
            id: tabs
            spacing: Theme.smallGap

            Repeater {
                model: view.screen.Tabs

                Control {
                    id: tab

                    required property QtObject row

                    width: (menu.width + tabs.spacing) / view.screen.Tabs.count - tabs.spacing
                    height: 44
                    widget: row.Tab
                    baseColor: Theme.card

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 7
                        size: 16
                        picture: tab.widget.picture
                        tint: tab.selected ? Theme.accent : Theme.secondaryText
                    }

                    Caption {
                        anchors { fill: parent; margins: 3; topMargin: 24 }
                        text: tab.widget.text
                        size: Theme.smallSize
                        centered: true
                        baseColor: tab.selected ? Theme.text : Theme.secondaryText
                    }
                }
            }
        }

        Card {
            anchors { fill: parent; topMargin: tabs.height + Theme.radius }
            radius: 12

            Panel { widget: view.screen.Local; sourceComponent: LocalPanel { screen: view.screen } }
            Panel { widget: view.screen.BackUp; sourceComponent: BackupPanel { backups: view.screen.BackupSaves } }
            Panel {
                widget: view.screen.Playfab
                sourceComponent: widget.LoginCloudPanel.shown ? loginForm : cloudSave

                Component { id: loginForm; LoginPanel { section: view.screen.Playfab } }
                Component { id: cloudSave; CloudPanel { section: view.screen.Playfab } }
            }
            Panel { widget: view.screen.Import; sourceComponent: ImportPanel { boxes: view.screen.SaveText } }
            Panel { widget: view.screen.ExportPanel; sourceComponent: ExportPanel { boxes: view.screen.SaveText } }
            Panel { widget: view.screen.Report; sourceComponent: ReportPanel { screen: view.screen } }
        }
    }

    TitlePopUps { screen: view.screen }

    MouseArea {
        anchors.fill: parent
        visible: view.screen.LoadingScreen.shown

        Rectangle { anchors.fill: parent; color: Theme.dim }
        Caption { anchors.fill: parent; text: "Loading..."; size: Theme.titleSize; bold: true; centered: true }
    }
}
