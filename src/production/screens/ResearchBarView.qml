import QtQuick
import Kit

Rectangle {
    id: view

    required property QtObject screen

    anchors.fill: parent
    color: Theme.card

    Rectangle {
        width: parent.width * view.screen.BarResearchFill.fill
        height: parent.height
        color: Theme.alpha(view.screen.BarResearchFill.tint, 0.75)
    }

    Caption {
        anchors { fill: parent; leftMargin: 2; rightMargin: 2 }
        widget: view.screen.BarResearchPercentText
        opacity: flash.visible ? 0 : 1
        size: 9
        centered: true
        wrap: false
    }

    Rectangle {
        id: flash
        anchors.fill: parent
        color: view.screen.BarResearchFill.tint
        opacity: 0
        visible: opacity > 0

        Caption { anchors.fill: parent; widget: view.screen.ResearchCompleteReward; size: 9; bold: true; centered: true }
    }

    SequentialAnimation {
        id: celebration
        NumberAnimation { target: flash; property: "opacity"; to: 1; duration: Theme.quick }
        PauseAnimation { duration: 2 * Theme.slow }
        NumberAnimation { target: flash; property: "opacity"; to: 0; duration: Theme.calm }
    }

    Connections {
        target: view.screen.ResearchCompleteBar
        function onPlayed() { celebration.restart() }
    }
}
