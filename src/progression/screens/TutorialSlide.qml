import QtQuick
import Kit

// A ring around the target, and an arrow that nods at it from the side with the most room.
Item {
    id: slide

    required property rect target
    required property rect room

    readonly property bool aimed: target.width > 0
    readonly property real clearance: aimed ? 3 : 0
    readonly property real reach: 30
    readonly property rect ring: Qt.rect(target.x - clearance, target.y - clearance,
                                         target.width + 2 * clearance, target.height + 2 * clearance)

    // From the arrow to the target. One in the side bar, or a tall one, is pointed at sideways.
    readonly property bool sideways: target.right < room.left + 1 || target.left > room.right - 1 || target.height > room.height / 3
    readonly property int dx: !sideways ? 0 : target.left + target.right > room.left + room.right ? 1 : -1
    readonly property int dy: sideways ? 0 : target.top + target.bottom > room.top + room.bottom ? 1 : -1
    readonly property rect lane: Qt.rect(ring.x + (ring.width - reach - dx * (ring.width + reach)) / 2,
                                         ring.y + (ring.height - reach - dy * (ring.height + reach)) / 2, reach, reach)
    // What the window must not lie on.
    readonly property var places: aimed ? [ring, lane] : []

    visible: aimed

    Box {
        objectName: "TutorialRing"
        x: slide.ring.x
        y: slide.ring.y
        width: slide.ring.width
        height: slide.ring.height
        radius: Theme.smallGap
        borderColor: Theme.gold
        borderWidth: 2
    }

    Picture {
        property real nod

        x: slide.lane.x + (slide.reach - width) / 2 + slide.dx * nod
        y: slide.lane.y + (slide.reach - height) / 2 + slide.dy * nod
        size: 24
        picture: "tutorial/" + (slide.dx > 0 ? "right" : slide.dx < 0 ? "left" : slide.dy > 0 ? "down" : "up")

        SequentialAnimation on nod {
            running: slide.visible
            loops: Animation.Infinite

            NumberAnimation { from: -3; to: 3; duration: Theme.slow / 2; easing.type: Easing.InOutSine }
            NumberAnimation { from: 3; to: -3; duration: Theme.slow / 2; easing.type: Easing.InOutSine }
        }
    }
}
