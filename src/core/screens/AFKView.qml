import QtQuick
import Kit

// Nothing moves here but two numbers, on black, which costs a display the least.
Rectangle {
    id: view

    required property QtObject screen

    // It reaches under the banners too.
    anchors { fill: parent; bottomMargin: -Theme.bannerRoom }
    color: "black"

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -Theme.bannerRoom / 2 }
        width: 320
        spacing: Theme.radius

        Item {
            width: parent.width
            height: 90

            Glow { anchors.centerIn: parent; width: 190; height: width; tint: Theme.info; opacity: 0.22 }
            Picture { anchors.centerIn: parent; picture: "glyphs/moon"; size: 72; tint: Theme.secondaryText }
        }

        Caption { widget: view.screen.EnergyText; width: parent.width; height: 38; size: 30; bold: true; centered: true; wrap: false }
        Caption { widget: view.screen.EnergyTextPerSec; width: parent.width; height: 22; size: 16; centered: true; wrap: false }

        Caption {
            width: parent.width
            height: 28
            text: "The laboratory works on while the screen rests."
            baseColor: Theme.secondaryText
            centered: true
        }

        PushButton {
            anchors.horizontalCenter: parent.horizontalCenter
            widget: view.screen.ExitAFKButton
            text: "Exit AFK"
            width: 160
            height: 36
            size: Theme.figureSize
        }
    }
}
