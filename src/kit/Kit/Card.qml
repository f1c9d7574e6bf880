import QtQuick
import Kit

// A panel. Its widget, an Image or a Group, may tint and hide it.
Box {
    property QtObject widget: null
    property color tint: widget?.tint ?? "white"

    objectName: widget?.objectName ?? ""
    visible: widget?.shown ?? true
    radius: Theme.radius
    color: Theme.tintedFill(Theme.card, tint)
    borderColor: Theme.tintedOutline(tint)
    borderWidth: 1
}
