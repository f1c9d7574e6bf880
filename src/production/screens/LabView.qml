import QtQuick
import Kit

Page {
    id: view

    title: "Lab"

    component Stats: Grid {
        id: stats

        property alias model: rows.model
        property real rowHeight

        width: parent.width
        columns: 3
        spacing: Theme.smallGap

        Repeater {
            id: rows

            LabStatCard {
                width: (stats.width - 2 * stats.spacing) / 3
                height: stats.rowHeight
            }
        }
    }

    ScrollArea {
        id: area

        readonly property real rowHeight: Math.max(38, Math.floor((height - 130) / 5.5))

        anchors { fill: parent; rightMargin: -indicatorRoom }
        spacing: Theme.radius

        LabChain {
            screen: view.screen
            width: parent.width
            height: Math.max(56, area.height - 5 * area.rowHeight - 3 * Theme.smallGap - 2 * area.spacing)
        }

        Stats { model: view.screen.NormalStats; rowHeight: area.rowHeight }
        Stats { model: view.screen.UniqueStats; rowHeight: area.rowHeight }
    }
}
