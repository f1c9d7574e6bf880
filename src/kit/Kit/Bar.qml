import QtQuick
import Kit

// A progress bar for an Image's fill and tint. Children, such as a Caption, lie over it.
Box {
    id: bar

    property QtObject widget: null
    property real fill: widget?.fill ?? 0
    property color tint: widget && Theme.isTint(widget.tint) ? widget.tint : baseTint
    // The colour while the widget is untinted.
    property color baseTint: Theme.text
    // Darkens the fill, so that a caption on it can be read.
    property bool captioned: false

    objectName: widget?.objectName ?? ""
    visible: widget?.shown ?? true
    implicitHeight: captioned ? 18 : 6
    radius: Math.min(height / 2, 6)
    color: Theme.well

    Box {
        width: bar.width * bar.fill
        height: bar.height
        radius: bar.radius
        color: Theme.mix(Theme.well, Theme.visibleOnPanel(bar.tint), bar.captioned ? 0.55 : 1)
    }
}
