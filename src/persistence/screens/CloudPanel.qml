import QtQuick
import Kit

Item {
    id: panel

    required property QtObject section

    PanelHeading {
        id: heading
        width: parent.width - (marker.visible ? marker.width : 0)
        picture: "glyphs/cloud"
        title: "Cloud Save"
        advice: "Playing it replaces this device's save."
    }

    RecommendedMarker { id: marker; anchors.right: parent.right; widget: panel.section.PlayfabRecommended }

    Box {
        anchors { top: heading.bottom; bottom: logout.top; topMargin: Theme.gap; bottomMargin: Theme.gap }
        width: parent.width
        radius: Theme.radius
        color: Theme.well

        Caption { anchors { fill: parent; margins: Theme.gap } widget: panel.section.PlayfabProgressText; size: 15; centered: true }
    }

    PushButton {
        id: logout
        anchors { right: parent.right; bottom: parent.bottom }
        width: 100
        height: play.height
        widget: panel.section.LogoutButton
        text: "Log Out"
        picture: "glyphs/power"
    }

    Item {
        anchors { left: parent.left; right: logout.left; top: logout.top; rightMargin: Theme.radius }

        BigButton { id: play; widget: panel.section.PlayPlayfabButton; text: "Play Cloud Save"; picture: "glyphs/play" }
        BigButton { widget: panel.section.FetchAgainButton; text: "Try Again"; picture: "glyphs/repeat" }
    }
}
