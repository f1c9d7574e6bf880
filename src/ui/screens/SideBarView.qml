import QtQuick
import Kit

Item {
    id: view

    required property QtObject screen

    anchors.fill: parent

    ScrollArea {
        anchors { fill: parent; leftMargin: Theme.sideBarOnRight ? 2 : 5; rightMargin: 7 - anchors.leftMargin }
        anchors.bottomMargin: version.height
        indicatorOnLeft: Theme.sideBarOnRight
        indicatorRoom: 3
        spacing: 0

        Repeater {
            model: view.screen.Entries

            Loader {
                id: place

                required property QtObject row

                width: parent.width
                active: row.Entry.shown
                visible: active
                sourceComponent: SideBarEntry { row: place.row }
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
