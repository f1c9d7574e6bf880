import QtQuick
import Kit

Page {
    id: view

    readonly property real textScale: Math.max(1, Math.min(height / 430, 1.25))

    title: "Guide"

    ScrollArea {
        id: directory
        width: 170
        height: parent.height

        Repeater {
            model: view.screen.GuideButtons

            Control {
                id: topic

                required property QtObject row

                widget: row.TopicButton
                width: parent.width
                height: 34 * view.textScale
                baseColor: Theme.card

                Picture { id: icon; x: 6; anchors.verticalCenter: parent.verticalCenter; picture: topic.widget.picture; size: 22 }

                Caption {
                    anchors { fill: parent; margins: 2; leftMargin: icon.width + 2 * icon.x }
                    text: topic.widget.text
                    bold: topic.selected
                }
            }
        }
    }

    ScrollArea {
        id: page
        // The page has its own title, so it takes the header's room too.
        anchors { fill: parent; leftMargin: directory.width + 3; rightMargin: -indicatorRoom; topMargin: -parent.y }

        GuideDiagram { width: parent.width; height: Math.min(Math.max(108, page.height * 0.27), 150); screen: view.screen }

        Repeater {
            model: view.screen.Sections

            Card {
                id: section

                required property QtObject row

                width: parent?.width ?? 0
                height: Math.max(words.height, emblem.height) + 14 * view.textScale

                Picture { id: emblem; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; widget: section.row.Icon }

                Column {
                    id: words
                    anchors { left: emblem.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                    spacing: 1

                    Caption { width: parent.width; widget: section.row.Heading; size: 12 * view.textScale; bold: true; baseColor: Theme.accent }
                    Caption { width: parent.width; widget: section.row.Words; size: Theme.bodySize * view.textScale }
                }
            }
        }
    }

    Connections {
        target: view.screen.PageTurned
        function onPlayed() { page.contentY = 0 }
    }
}
