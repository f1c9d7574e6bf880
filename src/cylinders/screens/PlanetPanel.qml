import QtQuick
import Kit

// The selected planet or moon, and the planet's particles.
Card {
    id: panel

    required property QtObject screen

    widget: screen.PlanetInformation

    Item {
        anchors { fill: parent; margins: Theme.radius; bottomMargin: facts.height + Theme.gap }

        Glow {
            anchors { fill: portrait; margins: -0.16 * portrait.size }
            tint: Theme.vivid(panel.screen.PlanetInformationIcon.tint)
            opacity: 0.5
        }

        Picture {
            id: portrait
            anchors.centerIn: parent
            widget: panel.screen.Portrait
            size: Math.min(parent.width * 0.75, parent.height * 0.9)
        }
    }

    Column {
        id: facts
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
        spacing: Theme.smallGap

        Caption { widget: panel.screen.PlanetNameText; width: parent.width; height: 38; size: Theme.headingSize; bold: true; centered: true }
        Caption { widget: panel.screen.ParticleExtractionText; width: parent.width; height: 32; size: Theme.figureSize; centered: true }

        Bar {
            widget: panel.screen.ParticleExtractionFill
            width: parent.width
            height: 30
            captioned: true
            baseTint: Theme.secondaryText

            Caption { anchors.fill: parent; widget: panel.screen.ParticleExtractionInformationText; size: Theme.smallSize; centered: true }
        }

        PushButton { widget: panel.screen.CollectButton; width: parent.width; height: 36; size: Theme.figureSize; bold: true }
    }
}
