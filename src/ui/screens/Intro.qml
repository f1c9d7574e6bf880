import QtQuick
import Kit

// The nine flasks line up under the name, and the game fades in. It takes no presses, so it never holds a player up.
Rectangle {
    id: intro

    property real progress: 0

    color: Theme.skyTop
    opacity: Math.min(1, 5 * (1 - progress))

    NumberAnimation on progress { to: 1; duration: 1500 }

    Column {
        anchors.centerIn: parent
        spacing: 2 * Theme.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; picture: "app/logo"; width: 324; height: 72 }

        Row {
            Repeater {
                model: 9

                Picture {
                    required property int index

                    picture: "flasksheet/" + index
                    size: 44
                    scale: Math.max(0, Math.min(1, 8 * intro.progress - index / 2))
                }
            }
        }
    }
}
