import QtQuick
import QtQuick.Templates as T
import Kit

// Shows a Slider.
T.Slider {
    id: slider

    required property QtObject widget
    property color tint: Theme.accent

    objectName: widget.objectName
    visible: widget.shown
    implicitWidth: 150
    implicitHeight: Theme.controlHeight
    focusPolicy: Qt.NoFocus
    from: widget.from
    to: widget.to
    stepSize: widget.step
    snapMode: T.Slider.SnapAlways
    value: widget.value

    onMoved: widget.Move(value)
    onPressedChanged: if (!pressed) widget.Release()

    // The bar and the handle are what the player takes for the control, as the arrow is to.
    background: Bar {
        readonly property bool controlPart: true

        y: (slider.height - height) / 2
        width: slider.width
        height: 6
        fill: (slider.handle.x + slider.handle.width / 2) / slider.width
        tint: slider.tint
    }

    handle: Box {
        readonly property bool controlPart: true

        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        width: 18
        height: width
        radius: width / 2
        color: slider.pressed ? slider.tint : Theme.text
        borderColor: slider.tint
        borderWidth: 2
    }
}
