import QtQuick
import Kit

Item {
    id: panel

    required property QtObject screen

    PanelHeading {
        id: heading
        width: parent.width - (marker.visible ? marker.width : 0)
        picture: panel.screen.RetryButton.shown ? "glyphs/warning" : "glyphs/save"
        title: panel.screen.LocalGreeting.text
        advice: "Your game is saved on this device as you play."
    }

    RecommendedMarker { id: marker; anchors.right: parent.right; widget: panel.screen.LocalRecommended }

    Box {
        anchors { top: heading.bottom; bottom: play.top; topMargin: Theme.gap; bottomMargin: Theme.gap }
        width: parent.width
        radius: Theme.radius
        color: Theme.well

        Caption { anchors { fill: parent; margins: Theme.gap } widget: panel.screen.LocalProgressText; size: 17; centered: true }
        Caption { anchors { fill: parent; margins: Theme.gap } widget: panel.screen.LoadFailureText; centered: true }
    }

    BigButton { id: play; anchors.bottom: parent.bottom; widget: panel.screen.PlayLocalButton; text: "Play"; picture: "glyphs/play" }
    BigButton { anchors.bottom: parent.bottom; widget: panel.screen.RetryButton; text: "Try Again"; picture: "glyphs/repeat" }
}
