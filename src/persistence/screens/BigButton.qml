import QtQuick
import Kit

// The one thing to do on a panel of the title menu.
Control {
    id: button

    property string text
    property string picture

    width: parent.width
    height: 52

    Box {
        anchors.fill: parent
        radius: button.radius
        color: Theme.mix(Theme.accent, Theme.text, button.pressed ? 0.6 : 0.15)
        bottomColor: Theme.mix(Theme.accent, Theme.well, button.pressed ? 0 : 0.22)
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.radius

        Picture { anchors.verticalCenter: parent.verticalCenter; size: 20; picture: button.picture; tint: Theme.well }
        Caption { text: button.text; size: Theme.titleSize; bold: true; baseColor: Theme.well; lightEdge: false }
    }
}
