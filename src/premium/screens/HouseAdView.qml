import QtQuick
import Kit

// Covers the whole game, and takes every press meant for it.
MouseArea {
    id: view

    required property QtObject screen

    objectName: "popUp"
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.skyTop }
            GradientStop { position: 1; color: Theme.mix(Theme.skyBottom, view.screen.Progress.tint, 0.14) }
        }
    }

    Picture { x: Theme.gap; y: Theme.gap; picture: "app/logo"; width: 135 }

    PushButton {
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        widget: view.screen.CloseAdButton
        text: "Close (no reward)"
        picture: "glyphs/close"
        pictureSize: 12
    }

    Picture {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: words.top; margins: Theme.gap; topMargin: 40 }
        widget: view.screen.Poster
    }

    Column {
        id: words
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        spacing: Theme.smallGap

        Caption { widget: view.screen.Headline; width: parent.width; size: 26; bold: true; centered: true }
        Caption { widget: view.screen.Tagline; width: parent.width; size: Theme.headingSize; baseColor: Theme.secondaryText; centered: true }
        Caption { widget: view.screen.CountdownText; width: parent.width; height: 16; size: 12; horizontalAlignment: Text.AlignRight }
        Bar { widget: view.screen.Progress; width: parent.width }
    }
}
