import QtQuick
import Kit

// The vessel that fills as a research runs, with bubbles rising around it.
Item {
    id: bench

    required property QtObject screen

    readonly property color tint: Theme.visibleOnPanel(screen.ResearchFill.tint)
    readonly property real side: Math.min(width, height)
    // The liquid's picture is empty above and below these shares of its height.
    readonly property real floor: 0.06
    readonly property real brim: 0.9

    Glow {
        id: glow
        anchors.centerIn: parent
        width: bench.side * 1.15
        height: width
        tint: bench.tint
        opacity: 0.3
    }

    Repeater {
        id: bubbles
        model: 20

        Artwork {
            id: bubble

            property real risen: 1

            function rise() {
                width = 10 + Math.floor(Math.random() * 20)
                x = (bench.width - bench.side) / 2 + Math.random() * (bench.side - width)
                rising.restart()
            }

            y: (bench.height + bench.side) / 2 - height - risen * (bench.side - height)
            height: width
            visible: risen < 1
            opacity: Math.min(1, 8 * risen, 2 * (1 - risen))
            picture: "effects/bubble"
            tint: bench.tint

            NumberAnimation on risen { id: rising; running: false; from: 0; to: 1; duration: 20 * spawner.interval }
        }
    }

    Timer {
        id: spawner

        property int next: 0

        interval: 100 / bench.screen.Bubbles.value
        repeat: true
        running: bench.visible && bench.screen.Bubbles.shown
        onTriggered: bubbles.itemAt(next++ % bubbles.count).rise()
    }

    Item {
        id: vessel
        anchors.centerIn: parent
        width: bench.side
        height: width

        Picture { anchors.fill: parent; widget: bench.screen.Current; visible: !bench.screen.Bubbles.shown }

        Picture {
            anchors.fill: parent
            visible: bench.screen.Bubbles.shown
            picture: bench.screen.ResearchFill.picture
            tint: bench.tint
            opacity: 0.15
        }

        Picture {
            anchors.fill: parent
            visible: bench.screen.Bubbles.shown
            widget: bench.screen.ResearchFill
            tint: bench.tint
            fill: bench.floor + (bench.brim - bench.floor) * widget.fill
        }

        Picture { anchors.fill: parent; widget: bench.screen.Glass; visible: bench.screen.Bubbles.shown }
    }

    ParallelAnimation {
        id: celebration
        NumberAnimation { target: glow; property: "opacity"; from: 1; to: 0.3; duration: Theme.slow }
        NumberAnimation { target: vessel; property: "scale"; from: 0.8; to: 1; duration: Theme.calm; easing.type: Easing.OutBack }
    }

    Connections {
        target: bench.screen.Completed
        function onPlayed() { celebration.restart() }
    }
}
