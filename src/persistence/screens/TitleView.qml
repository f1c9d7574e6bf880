import QtQuick
import Kit

Item {
    id: view

    required property QtObject screen

    anchors.fill: parent

    PushButton { anchors.centerIn: parent; widget: view.screen.PlayLocalButton; text: "Play" }
}
