import QtQuick
import Kit

// Stars strewn over the parent. One that drifts out at an edge comes in at the other.
Repeater {
    id: stars

    property real travel
    property real parallaxFactor
    property int seed
    property real starSize
    property real brightness

    function place(index: int, drift: real, length: real): real {
        const position = Math.abs(Math.sin(index * 12.9898 + seed) * 43758.5453) % 1 * length - drift / parallaxFactor
        return length > 0 ? position - length * Math.floor(position / length) : 0
    }

    anchors.fill: parent

    Box {
        required property int index

        x: stars.place(index, stars.travel / 3, stars.width)
        y: stars.place(-1 - index, stars.travel, stars.height)
        width: stars.starSize
        height: width
        radius: width / 2
        color: Theme.alpha(Theme.text, stars.brightness)
    }
}
