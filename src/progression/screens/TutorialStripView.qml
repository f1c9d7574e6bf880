import QtQuick
import Kit

PushButton {
    required property QtObject screen

    anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
    widget: screen.SkipTutorialButton
    tint: Theme.info
    size: Theme.smallSize
}
