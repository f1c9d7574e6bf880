import QtQuick
import Kit

AdButton {
    required property QtObject screen

    anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap; topMargin: 2; bottomMargin: 3 }
    widget: screen.AdPanel
    text: "Watch Ad\nfor a reward!"
    pictureSize: 22
    padding: 4
    size: Theme.smallSize
}
