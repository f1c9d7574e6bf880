import QtQuick
import Kit

// The title menu's messages, newest on top. Each stays until it is closed.
PopUp {
    id: popUp

    required property QtObject screen

    widget: screen.ErrorHandlerPanel
    closeButton: screen.CloseNewestPopUp
    closeText: ""
    panelWidth: 480

    ScrollArea {
        spacing: Theme.gap

        Repeater {
            model: popUp.screen.PopUps

            Item {
                id: entry

                required property QtObject row

                width: parent.width
                height: Math.max(44, message.implicitHeight)

                Picture { id: emblem; anchors.verticalCenter: parent.verticalCenter; widget: entry.row.Emblem }

                Caption {
                    id: message
                    anchors { left: emblem.right; right: close.left; margins: 14 }
                    height: parent.height
                    widget: entry.row.Message
                    size: 12
                }

                PushButton {
                    id: close
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    widget: entry.row.CloseButton
                    text: "Close"
                }
            }
        }
    }
}
