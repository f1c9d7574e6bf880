import QtQuick
import Kit

// Two layers of stars that repeat without end; the far one moves less than the near one.
Item {
    id: sky

    required property QtObject screen
    property real travel: 24 * screen.Position.value

    anchors.fill: parent

    Behavior on travel { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }

    StarLayer { travel: sky.travel; model: 26; seed: 1; parallaxFactor: 2; starSize: 1.2; brightness: 0.4 }
    StarLayer { travel: sky.travel; model: 12; seed: 2; parallaxFactor: 1.5; starSize: 2; brightness: 0.65 }
}
