import QtQuick
import Kit

// A planet or a moon. However far the map is zoomed out, it can still be seen and pressed.
Pressable {
    id: body

    required property QtObject widget
    property point centre
    property real size
    property alias turn: face.rotation

    objectName: widget.objectName
    x: centre.x - width / 2
    y: centre.y - height / 2
    width: Math.max(size, Theme.controlHeight)
    height: width

    onClicked: widget.Press()

    Picture {
        id: face
        anchors.centerIn: parent
        picture: body.widget.picture
        size: Math.max(body.size, 3)
        opacity: body.pressed ? 0.7 : 1
    }

    Picture {
        anchors.centerIn: parent
        visible: body.widget.selected
        picture: "space/outline"
        size: face.size * 1.15 + Theme.gap
    }
}
