import QtQuick
import Kit

Page {
    id: view

    title: "The Map"
    header: PushButton { widget: view.screen.ZoomButton; width: 96; pictureSize: 12 }

    Flickable {
        id: sea

        // The middle of the chart, with both layers' islands, just fills the view at the nearer scale.
        readonly property size middle: Qt.size(630, 302)
        readonly property real nearScale: 0.75
        readonly property real fit: Math.min(width / middle.width, height / middle.height) / nearScale

        function centre() {
            contentX = (contentWidth - width) / 2
            contentY = (contentHeight - height) / 2
        }

        anchors.fill: parent
        contentWidth: Math.max(width, chart.width * chart.zoom)
        contentHeight: Math.max(height, chart.height * chart.zoom)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        onContentWidthChanged: centre()
        onContentHeightChanged: centre()
        onWidthChanged: centre()
        onHeightChanged: centre()

        Surface {
            id: chart
            x: (sea.contentWidth - width * zoom) / 2
            y: (sea.contentHeight - height * zoom) / 2
            width: 1080
            height: 900
            zoom: Math.max(0.1, sea.fit * view.screen.Scale.value)

            Artwork { anchors.fill: parent; picture: "map/chart" }

            Repeater {
                model: view.screen.Locations

                MapLocation {
                    required property int index

                    x: chart.width / 2
                    y: chart.height / 2
                    side: index === 0 ? -1 : 1
                    magnification: sea.nearScale / view.screen.Scale.value
                }
            }
        }
    }

    Card { anchors { fill: parent; margins: -2 } color: "transparent"; radius: 4; borderWidth: 2 }
}
