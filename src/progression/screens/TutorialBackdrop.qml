import QtQuick
import Kit

// Dims and blocks everything under it but the opening.
Item {
    id: backdrop

    required property rect opening

    readonly property real openLeft: within(opening.left, width)
    readonly property real openRight: within(opening.right, width)
    readonly property real openTop: within(opening.top, height)
    readonly property real openBottom: within(opening.bottom, height)

    // Whole units, so that neighbouring shades share their edge instead of both dimming the row between them.
    function within(position: real, length: real): real {
        return Math.round(Math.max(0, Math.min(position, length)))
    }

    component Shade: Rectangle {
        color: Theme.alpha(Theme.dim, 0.55)

        MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
    }

    Shade { width: backdrop.width; height: backdrop.openTop }
    Shade { y: backdrop.openBottom; width: backdrop.width; height: backdrop.height - y }
    Shade { y: backdrop.openTop; width: backdrop.openLeft; height: backdrop.openBottom - y }
    Shade { x: backdrop.openRight; y: backdrop.openTop; width: backdrop.width - x; height: backdrop.openBottom - y }
}
