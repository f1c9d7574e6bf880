import QtQuick
import Kit

// The picture of a switch, for a Control that turns something on and off.
Box {
    id: track

    property bool on: false

    implicitWidth: 28
    implicitHeight: 16
    radius: height / 2
    color: on ? Theme.mix(Theme.well, Theme.accent, 0.55) : Theme.well
    borderColor: on ? Theme.accent : Theme.outline
    borderWidth: 1

    Box {
        x: track.on ? track.width - width - y : y
        y: 2.5
        width: track.height - 2 * y
        height: width
        radius: width / 2
        color: track.on ? Theme.text : Theme.secondaryText

        Behavior on x { NumberAnimation { duration: Theme.quick } }
    }
}
