import QtQuick
import Kit

// The item that the player researches next, bubbling on its stand under a rainbow of all nine.
Item {
    id: root

    required property QtObject screen

    // The stand's picture is 340 by 230; everything is placed in its measure.
    readonly property real unit: Math.min(width / 340, height / 230)
    readonly property color light: Theme.visibleOnPanel(screen.CentrepieceLight.tint)

    Artwork {
        id: stand
        anchors.centerIn: parent
        width: 340 * root.unit
        height: 230 * root.unit
        picture: "app/stand"

        Glow { anchors.centerIn: vessel; width: 230 * root.unit; height: width; tint: root.light; opacity: 0.6 }

        Repeater {
            model: root.screen.Items

            Item {
                id: item

                required property QtObject row
                required property int index
                readonly property real angle: Math.PI * index / (root.screen.Items.count - 1)

                x: (170 - 144 * Math.cos(angle)) * root.unit
                y: (170 - 144 * Math.sin(angle)) * root.unit

                Glow { anchors.centerIn: parent; width: 72 * root.unit; height: width; tint: Theme.visibleOnPanel(item.row.Light.tint); opacity: 0.6 }
                Picture { anchors.centerIn: parent; size: 40 * root.unit; widget: item.row.Item }
            }
        }

        Repeater {
            model: 4

            Box {
                id: bubble

                required property int index
                property real cycle: 0
                readonly property real rise: (cycle + index / 4) % 1

                x: (170 + 14 * rise * Math.sin(5 * rise + 2 * index)) * root.unit - width / 2
                y: (90 - 42 * rise) * root.unit
                width: (5 + 2 * (index % 3)) * root.unit
                height: width
                radius: width / 2
                color: Theme.alpha(root.light, 0.35)
                borderColor: Theme.mix(root.light, Theme.text, 0.5)
                borderWidth: 0.8
                opacity: Math.sin(Math.PI * rise)

                NumberAnimation on cycle { from: 0; to: 1; duration: 4 * Theme.slow; loops: Animation.Infinite; running: root.visible }
            }
        }

        Picture {
            id: vessel
            anchors.horizontalCenter: parent.horizontalCenter
            y: 86 * root.unit
            size: 116 * root.unit
            widget: root.screen.Centrepiece
        }
    }
}
