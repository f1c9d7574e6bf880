import QtQuick
import Kit

// An accelerator's emblem in its ring, round which particles race while it is `running`.
Item {
    id: emblem

    // A row or the screen: it has an Icon and a Ring.
    required property QtObject part
    property bool running: false
    property real lap: 0

    readonly property color tint: Theme.visibleOnPanel(part.Ring.tint)
    readonly property real side: Math.min(width, height)

    Glow { anchors.centerIn: parent; width: emblem.side * 1.15; height: width; tint: emblem.tint; opacity: 0.4 }
    Picture { anchors.centerIn: parent; size: emblem.side; widget: emblem.part.Ring; tint: emblem.tint }
    Picture { anchors.centerIn: parent; size: emblem.side * 0.5; widget: emblem.part.Icon }

    Repeater {
        model: emblem.running ? 3 : 0

        Box {
            required property int index
            readonly property real angle: 2 * Math.PI * (emblem.lap + index / 3)
            // The middle of the ring's tube.
            readonly property real orbit: emblem.side * 26 / 64

            x: (emblem.width - width) / 2 + orbit * Math.sin(angle)
            y: (emblem.height - height) / 2 - orbit * Math.cos(angle)
            width: Math.max(5, emblem.side * 0.055)
            height: width
            radius: width / 2
            color: "white"
            borderColor: emblem.tint
            borderWidth: 1
        }
    }

    NumberAnimation on lap {
        running: emblem.running && emblem.visible
        from: 0
        to: 1
        duration: 4 * Theme.slow
        loops: Animation.Infinite
    }
}
