import QtQuick
import Kit

// Two layers of stars that repeat without end; the far one moves less than the near one.
Item {
    id: sky

    required property QtObject screen
    property real travel: 24 * screen.Position.value

    component Stars: Repeater {
        id: stars

        property int seed
        property real parallaxFactor
        property real starSize
        property real brightness

        function scatter(index: int): real {
            return Math.abs(Math.sin(index * 12.9898 + seed) * 43758.5453) % 1
        }

        function wrap(position: real, length: real): real {
            return position - length * Math.floor(position / length)
        }

        Box {
            required property int index

            x: stars.wrap(stars.scatter(index) * sky.width - sky.travel / stars.parallaxFactor / 3, sky.width)
            y: stars.wrap(stars.scatter(-1 - index) * sky.height - sky.travel / stars.parallaxFactor, sky.height)
            width: stars.starSize
            height: width
            radius: width / 2
            color: Theme.alpha(Theme.text, stars.brightness)
        }
    }

    anchors.fill: parent

    Behavior on travel { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }

    Stars { model: 26; seed: 1; parallaxFactor: 2; starSize: 1.2; brightness: 0.4 }
    Stars { model: 12; seed: 2; parallaxFactor: 1.5; starSize: 2; brightness: 0.65 }
}
