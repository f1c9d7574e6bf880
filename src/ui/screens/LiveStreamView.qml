import QtQuick
import Kit

Row {
    id: view

    required property QtObject screen

    anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
    spacing: 3

    PushButton {
        widget: view.screen.LiveButton
        width: view.width - hide.width - view.spacing
        text: "Live now!"
        picture: "socials/videos"
        tint: Theme.bad
    }

    PushButton { id: hide; widget: view.screen.CloseLiveButton; text: "Hide"; padding: 4; size: Theme.smallSize }
}
