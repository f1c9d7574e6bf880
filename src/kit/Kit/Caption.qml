import QtQuick
import Kit

// Shows a Label, or a fixed `text`.
RichText {
    property QtObject widget: null
    property color baseColor: Theme.text
    property bool centered: false

    objectName: widget?.objectName ?? ""
    visible: widget?.shown ?? true
    text: widget?.text ?? ""
    color: widget?.colored ? widget.color : baseColor
    size: Theme.bodySize
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
}
