import QtQuick
import Kit

// A zone's scenery in a frame, darkened by `shade` so that the children stand out.
Item {
    id: window

    required property QtObject widget
    property real shade: 0

    Picture { anchors { fill: parent; margins: 2 } widget: window.widget; stretch: true }

    Box {
        anchors.fill: parent
        radius: 6
        color: Theme.alpha(Theme.well, window.shade)
        borderColor: Theme.outline
        borderWidth: 2.5
    }
}
