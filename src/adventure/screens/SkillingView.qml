import QtQuick
import Kit

Page {
    id: view

    titleWidget: screen.TitleText
    header: Repeater {
        model: view.screen.SkillButtons

        PushButton {
            required property QtObject row

            widget: row.Tab
            padding: 5
            size: Theme.smallSize

            BadgeDot { anchors { right: parent.right; top: parent.top; margins: 2 } widget: parent.row.Badge }
        }
    }

    ScrollArea {
        id: list
        anchors { top: parent.top; bottom: changeAll.top; bottomMargin: Theme.smallGap }
        width: parent.width * 0.62

        Repeater {
            model: view.screen.Skills

            SkillRow { width: parent.width }
        }
    }

    Item {
        id: changeAll
        anchors.bottom: parent.bottom
        width: list.width - list.indicatorRoom
        height: Theme.controlHeight

        PushButton { id: applyAll; widget: view.screen.ChangeAllButton; width: 160 }

        SliderBar {
            anchors { left: applyAll.right; right: parent.right; margins: Theme.gap }
            widget: view.screen.ChangeAllSlider
        }
    }

    SelectedSkill {
        anchors { left: assignment.left; right: parent.right; top: parent.top; bottom: assignment.top }
        anchors.bottomMargin: Theme.smallGap
        screen: view.screen
    }

    Card {
        id: assignment
        anchors { left: list.right; right: parent.right; bottom: parent.bottom; leftMargin: 3 }
        height: 92

        Column {
            id: controls
            anchors { fill: parent; margins: Theme.radius; topMargin: Theme.smallGap }

            Caption {
                widget: view.screen.SkillingShardsText
                width: parent.width
                height: 20
                size: 15
                bold: true
                centered: true
            }

            Row {
                SliderBar { widget: view.screen.TubeSlider; width: controls.width - percent.width }

                Caption {
                    id: percent
                    widget: view.screen.PercentText
                    width: 38
                    height: Theme.controlHeight
                    horizontalAlignment: Text.AlignRight
                }
            }

            Row {
                readonly property real buttonWidth: (controls.width - spacing) / 2

                spacing: Theme.smallGap

                PushButton { widget: view.screen.DistributeColorButton; width: parent.buttonWidth; size: Theme.smallSize }
                PushButton { widget: view.screen.DistributeAllButton; width: parent.buttonWidth; size: Theme.smallSize }
            }
        }
    }
}
