import QtQuick
import Kit

// The glass and the liquid of a broken tube, flying up from the floor at `x`, `y` and falling back.
Item {
    id: debris

    property real size
    property color liquid
    property real flown: 1

    function scatter() {
        if (!flight.running)
            flight.start()
    }

    visible: flown < 1
    opacity: Math.min(1, 3 * (1 - flown))

    Picture {
        anchors.centerIn: parent
        size: 0.8 * debris.size
        picture: "arena/puddle"
        tint: Theme.visibleOnPanel(debris.liquid)
        scale: Math.sqrt(debris.flown)
    }

    Repeater {
        model: 14

        Picture {
            required property int index

            readonly property bool glass: index % 2 === 0
            // Irrational steps spread the pieces evenly without a pattern.
            readonly property real sideways: (index * 0.618 % 1 - 0.5) * 1.5
            readonly property real upwards: 0.6 + index * 0.414 % 1 * 1.8

            x: sideways * debris.flown * debris.size - width / 2
            y: -(0.45 + upwards * debris.flown) * (1 - debris.flown) * debris.size - height / 2
            size: debris.size * (0.07 + 0.025 * (index % 3)) * (glass ? 1.3 : 0.9)
            picture: glass ? "arena/shard" : "arena/drop"
            tint: glass ? "white" : Theme.visibleOnPanel(debris.liquid)
            rotation: glass ? 50 * index + 600 * sideways * debris.flown : 0
        }
    }

    NumberAnimation on flown { id: flight; running: false; from: 0; to: 1; duration: 2.5 * Theme.calm }
}
