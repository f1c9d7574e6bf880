import QtQuick
import Kit

Page {
    id: view

    readonly property bool running: screen.SimulationInformation.shown

    title: "Simulations\nSimulators"
    header: [
        PushButton { widget: view.screen.GoToZoneButton },
        PushButton { widget: view.screen.BuyMaxButton }
    ]

    ScrollArea {
        id: list
        width: parent.width * 0.58
        height: parent.height

        Repeater {
            model: view.screen.Simulators

            Simulator {
                width: parent.width
                height: Math.max(56, (list.height + list.spacing) / view.screen.Simulators.count - list.spacing)
            }
        }
    }

    Card {
        anchors { fill: parent; leftMargin: list.width + 3 }

        ZoneWindow {
            anchors { fill: parent; margins: Theme.radius; bottomMargin: information.height + Theme.gap + Theme.smallGap }
            widget: view.screen.Scenery
            shade: 0.55

            Picture {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.05 }
                widget: view.screen.Projector
                size: Math.min(parent.width, parent.height) * 0.9
                opacity: view.running ? 1 : 0.35
            }
        }

        Column {
            id: information
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius }
            visible: view.running
            spacing: Theme.smallGap

            Caption { widget: view.screen.SimulatorTitleText; width: parent.width; height: 30; size: 12; bold: true; centered: true }
            Caption { widget: view.screen.FragmentsText; width: parent.width; height: 22; size: 17; bold: true; centered: true }

            Bar {
                widget: view.screen.FetchFill
                width: parent.width
                captioned: true

                Caption { anchors.fill: parent; widget: view.screen.FetchTimeText; size: Theme.smallSize; centered: true }
            }

            PushButton { widget: view.screen.SimulationRewardUpgrade; width: parent.width; height: 38; bold: true }
        }

        Caption {
            anchors.fill: information
            visible: !view.running
            text: "This simulator starts fetching fragments once your army has reached stage 50 of its zone."
            baseColor: Theme.secondaryText
            centered: true
        }
    }
}
