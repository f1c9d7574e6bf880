import QtQuick
import Kit

// A tank that fills with the cycle and empties through a pipe into the product.
Item {
    id: machine

    required property QtObject row
    property string source

    readonly property color tint: Theme.visibleOnPanel(row.Glow.tint)
    readonly property bool working: row.Working.shown

    // Measured in the units of the machine's picture.
    Surface {
        x: (machine.width - width * zoom) / 2
        y: (machine.height - height * zoom) / 2
        width: 128
        height: 96
        zoom: Math.max(0.1, Math.min(machine.width / width, machine.height / height))

        Glow { x: 42; y: 16; width: 86; height: width; tint: machine.tint; opacity: machine.working ? 0.5 : 0.2 }

        Box {
            x: 11
            y: 32
            width: 26
            height: 46
            radius: 3
            color: machine.working && machine.row.Flowing.shown ? Theme.mix(Theme.well, machine.tint, 0.6) : Theme.well

            Box {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height * machine.row.Fill.fill
                radius: parent.radius
                color: Theme.visibleOnPanel(machine.row.Fill.tint)
                opacity: machine.working ? 1 : 0.2
            }
        }

        Box { x: 83.5; y: 20; width: 3; height: 36; radius: 1; color: machine.tint; visible: machine.working }
        Artwork { anchors.fill: parent; picture: "assembly/machine" }
        Picture { x: 11; y: 0; picture: machine.source; size: 26 }
        Picture { x: 57; y: 31; picture: machine.row.Icon.picture; size: 58 }
    }
}
