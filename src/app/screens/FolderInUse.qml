import QtQuick
import Kit

// Another copy of the game holds the data folder, or another user owns it, so this one starts nothing.
Item {
    id: window

    required property QtObject screen

    Surface {
        zoom: Math.max(0.1, Math.min(window.width / 520, window.height / 240))
        width: window.width / zoom
        height: window.height / zoom

        Box { anchors.fill: parent; radius: 0; color: Theme.skyTop; bottomColor: Theme.skyBottom }

        Column {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.gap
            spacing: Theme.gap

            Caption {
                width: parent.width
                height: 26
                widget: window.screen.Heading
                size: Theme.titleSize
                bold: true
                centered: true
            }

            Caption {
                width: parent.width
                height: 90
                widget: window.screen.Message
                baseColor: Theme.secondaryText
                size: Theme.figureSize
                wrap: true
                centered: true
            }

            PushButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 36
                widget: window.screen.CloseButton
            }
        }
    }
}
