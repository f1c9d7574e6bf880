import QtQuick
import Kit

Item {
    id: view

    required property QtObject screen

    anchors.fill: parent

    // Scrolls the entry that the tutorial brings into view, by the shortest way.
    function reveal() {
        for (let index = 0; index < entries.count; ++index) {
            const place = entries.itemAt(index)
            if (!place || !place.item || place.item.objectName !== screen.Revealed)
                continue
            if (place.y < area.contentY)
                area.contentY = place.y
            else if (place.y + place.height > area.contentY + area.height)
                area.contentY = Math.min(place.y + place.height - area.height, area.contentHeight - area.height)
        }
    }

    Connections {
        target: view.screen
        function onRevealedChanged() { Qt.callLater(view.reveal) }
    }

    ScrollArea {
        id: area
        anchors { fill: parent; leftMargin: Theme.sideBarOnRight ? 2 : 5; rightMargin: 7 - anchors.leftMargin }
        anchors.bottomMargin: version.height
        indicatorOnLeft: Theme.sideBarOnRight
        indicatorRoom: 3
        spacing: 0

        Repeater {
            id: entries
            model: view.screen.Entries

            Loader {
                id: place

                required property QtObject row

                width: parent.width
                active: row.Entry.shown
                visible: active
                sourceComponent: SideBarEntry { row: place.row }

                onYChanged: {
                    if (item && item.objectName === view.screen.Revealed)
                        Qt.callLater(view.reveal)
                }
            }
        }
    }

    Caption {
        id: version
        anchors.bottom: parent.bottom
        width: parent.width
        height: 15
        widget: view.screen.VersionText
        size: Theme.tinySize
        baseColor: Theme.secondaryText
        centered: true
    }
}
