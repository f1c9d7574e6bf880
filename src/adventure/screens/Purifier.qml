import QtQuick
import Kit

Card {
    id: purifier

    required property QtObject row

    visible: row.shown
    height: 94

    ZoneWindow {
        id: scenery
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 4 }
        widget: purifier.row.Background
        width: 82
        shade: 0.35

        Picture { anchors.centerIn: parent; widget: purifier.row.Gem; size: 48 }
    }

    Grid {
        id: facts

        readonly property real cellWidth: (width - columnSpacing) / 2

        anchors { left: scenery.right; right: parent.right; margins: Theme.radius }
        y: 4
        columns: 2
        columnSpacing: Theme.smallGap
        rowSpacing: 2
        verticalItemAlignment: Grid.AlignVCenter

        Caption { widget: purifier.row.Title; width: facts.cellWidth; height: 30; bold: true }

        Caption {
            widget: purifier.row.Purified
            width: facts.cellWidth
            height: 30
            size: Theme.figureSize
            bold: true
            horizontalAlignment: Text.AlignRight
        }

        Caption { widget: purifier.row.CostPerSecond; width: facts.cellWidth; height: 18; size: Theme.smallSize; baseColor: Theme.bad }

        Caption {
            widget: purifier.row.PurifiedPerSecond
            width: facts.cellWidth
            height: 18
            size: Theme.smallSize
            baseColor: Theme.good
            horizontalAlignment: Text.AlignRight
        }

        PushButton { widget: purifier.row.AutoButton; width: facts.cellWidth; size: Theme.smallSize; padding: 2 }

        Bar {
            widget: purifier.row.PurifyFill
            width: facts.cellWidth
            height: 22
            captioned: true

            Caption { anchors.fill: parent; widget: purifier.row.Reward; size: Theme.smallSize; centered: true }
        }
    }
}
