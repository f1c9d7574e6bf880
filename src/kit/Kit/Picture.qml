import QtQuick
import Kit

// Shows an Image, or a fixed `picture`.
Artwork {
    property QtObject widget: null
    property real size: Theme.controlHeight

    objectName: widget?.objectName ?? ""
    visible: widget?.shown ?? true
    implicitWidth: size
    implicitHeight: size
    picture: widget?.picture ?? ""
    tint: widget?.tint ?? "white"
}
