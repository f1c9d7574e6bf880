import QtQuick
import Kit

// A ring around the target, and an arrow that nods at it from the side with the most room, or, where everything
// round it is taken, from within its own empty part.
Item {
    id: slide

    required property rect target
    required property rect room
    // Tells which of the `lanes` nothing but the target lies on.
    required property QtObject finder

    readonly property bool aimed: target.width > 0
    readonly property real clearance: aimed ? 3 : 0
    // How far the arrow stands off the ring: a shorter arrow is tried where a whole one would lie on something else.
    readonly property var reaches: [30, 20, 14]
    readonly property rect ring: Qt.rect(target.x - clearance, target.y - clearance,
                                         target.width + 2 * clearance, target.height + 2 * clearance)

    // From the arrow to the target. One in the side bar, or a tall one, is pointed at sideways.
    readonly property bool sideways: target.right < room.left + 1 || target.left > room.right - 1 || target.height > room.height / 3
    readonly property int towardX: target.left + target.right > room.left + room.right ? 1 : -1
    readonly property int towardY: target.top + target.bottom > room.top + room.bottom ? 1 : -1
    // The side with the most room first; but the arrow is not to lie on any other control, picture or words.
    readonly property var sides: sideways ? [[towardX, 0], [0, towardY], [0, -towardY]]
                                          : [[0, towardY], [0, -towardY], [towardX, 0], [-towardX, 0]]
    // Where everything beside the target is taken, as round an entry of a full side bar or a tab at the top of a small
    // screen, the arrow reaches over the target's edge, or lies within it, on its own empty part, pointing at the rest;
    // from either side, as the words of an entry may lie at either end.
    readonly property var insideSides: sideways ? [[towardX, 0], [-towardX, 0], [0, towardY], [0, -towardY]] : sides
    // Along the edge, from its middle to either end, and then halfway there.
    readonly property var shifts: [0, -1, 1, -0.5, 0.5]
    // Where the arrow may go, best first: beside the target, and only then over its edge and within it.
    readonly property var options: {
        const found = []
        const add = (x, y, shift, reach, depth) => {
            // Beside the target, in the content area; over its edge or within it, anywhere on the canvas, as an entry
            // at the foot of the side bar reaches below the content.
            const place = laneOf(x, y, shift, reach, depth)
            const top = depth > 0 ? 0 : room.top
            const bottom = depth > 0 ? height : room.bottom
            if (place.left >= 0 && place.top >= top && place.right <= width && place.bottom <= bottom)
                found.push([x, y, shift, reach, depth])
        }
        for (const reach of reaches) {
            for (const [x, y] of sides) {
                for (const shift of shifts)
                    add(x, y, shift, reach, 0)
            }
        }
        for (const reach of reaches) {
            for (const [x, y] of insideSides) {
                const across = x !== 0 ? ring.width : ring.height
                // Within its near half, and with the target going on a whole arrow's length ahead of it.
                const step = Math.max(reach / 3, across / 16)
                const deepest = Math.min((across + reach) / 2, across - reach / 2)
                for (let depth = step; depth <= deepest; depth += step) {
                    for (const shift of shifts)
                        add(x, y, shift, reach, depth)
                }
            }
        }
        return found
    }
    readonly property var lanes: options.map(option => laneOf(option[0], option[1], option[2], option[3], option[4]))
    readonly property var side: finder.clearLane >= 0 && finder.clearLane < options.length ? options[finder.clearLane]
                                                                                        : sides[0].concat([0, reaches[0], 0])
    readonly property int dx: side[0]
    readonly property int dy: side[1]
    readonly property real reach: side[3]
    readonly property rect lane: laneOf(dx, dy, side[2], reach, side[4])
    // What the window must not lie on.
    readonly property var places: aimed ? [ring, lane] : []

    visible: aimed

    // The square of an arrow that points along x and y, before the ring, moved `depth` on in that direction.
    function laneOf(x: int, y: int, shift: real, reach: real, depth: real): rect {
        const along = y !== 0 ? shift * (ring.width - reach) / 2 : 0
        const across = x !== 0 ? shift * (ring.height - reach) / 2 : 0
        return Qt.rect(ring.x + (ring.width - reach - x * (ring.width + reach)) / 2 + along + x * depth,
                       ring.y + (ring.height - reach - y * (ring.height + reach)) / 2 + across + y * depth, reach, reach)
    }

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
        // The arrow nods within its square, which nothing else lies on.
        readonly property real swing: (slide.reach - size) / 2

        objectName: "TutorialArrow"
        x: slide.lane.x + (slide.reach - width) / 2 + slide.dx * nod * swing
        y: slide.lane.y + (slide.reach - height) / 2 + slide.dy * nod * swing
        size: slide.reach * 0.8
        picture: "tutorial/" + (slide.dx > 0 ? "right" : slide.dx < 0 ? "left" : slide.dy > 0 ? "down" : "up")

        SequentialAnimation on nod {
            running: slide.visible
            loops: Animation.Infinite

            NumberAnimation { from: -1; to: 1; duration: Theme.slow / 2; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1; to: -1; duration: Theme.slow / 2; easing.type: Easing.InOutSine }
        }
    }
}
