import QtQuick
import Kit

// A Button with any content: a tile, a slot, a row of a list.
Pressable {
    id: control

    property QtObject widget: null
    property color tint: widget?.tint ?? "white"
    property bool selected: widget?.selected ?? false
    property color baseColor: Theme.control
    property real radius: Theme.radius
    // Draws nothing of its own until it is pressed or selected.
    property bool flat: false

    objectName: widget?.objectName ?? ""
    visible: widget?.shown ?? true
    enabled: widget?.enabled ?? true
    opacity: enabled ? 1 : 0.45
    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight

    onClicked: widget?.Press()
    onPressedChanged: pressed ? widget?.Hold() : widget?.Release()

    Box {
        readonly property color resting: Theme.tintedFill(control.selected ? Theme.selected : control.baseColor, control.tint)

        anchors.fill: parent
        visible: !control.flat || control.pressed || control.selected
        radius: control.radius
        color: control.pressed ? Theme.mix(resting, Theme.text, 0.18) : resting
        borderColor: control.selected && !Theme.isTint(control.tint) ? Theme.accent : Theme.tintedOutline(control.tint)
        borderWidth: control.flat ? 0 : control.selected ? 1.5 : 1
    }
}
