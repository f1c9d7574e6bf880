import QtQuick
import Kit

// A flame in its brazier. It grows as the burn goes on, and dies down to embers when there is nothing to burn.
Item {
    id: hearth

    property bool alight: false
    property bool cold: false
    // From 0 to 1.
    property real heat: 0

    readonly property int frameCount: 16
    readonly property real side: Math.min(width / 1.2, height / 1.3)
    property int frame: 0

    NumberAnimation on frame {
        running: hearth.visible && hearth.alight
        from: 0
        to: hearth.frameCount
        duration: 1100
        loops: Animation.Infinite
    }

    Glow {
        anchors { fill: flame; margins: -0.1 * hearth.side }
        tint: hearth.cold ? Theme.ice : Theme.fire
        opacity: hearth.alight ? 0.45 : 0.12
    }

    Picture {
        id: flame
        anchors { horizontalCenter: parent.horizontalCenter; bottom: brazier.bottom; bottomMargin: 0.26 * hearth.side }
        size: hearth.side
        picture: (hearth.cold ? "coldflame/" : "flame/") + hearth.frame % hearth.frameCount
        transformOrigin: Item.Bottom
        scale: hearth.alight ? 0.8 + 0.04 * Math.round(5 * hearth.heat) : 0.3

        Behavior on scale { NumberAnimation { duration: Theme.calm } }
    }

    Picture {
        id: brazier
        anchors { centerIn: parent; verticalCenterOffset: 0.2 * hearth.side }
        size: 0.86 * hearth.side
        picture: "hearth/brazier"
    }
}
