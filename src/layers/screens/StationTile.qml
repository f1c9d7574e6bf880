import QtQuick
import Kit

// The row of a producer or a processor. A press beside its buttons selects it.
Control {
    id: tile

    required property QtObject row
    // The label of what it has made.
    property QtObject amount
    // What lies at the row's right end.
    default property alias controls: controlRow.data

    widget: row.Box
    visible: row.shown
    width: parent.width
    baseColor: Theme.card
    // Faint, so that the tiers' own colours can be read on it.
    tint: Theme.alpha(widget.tint, 0.3)

    Box {
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        width: 3
        height: parent.height - 16
        color: Theme.accent
        visible: tile.selected
    }

    Glow { anchors { fill: icon; margins: -6 } tint: Theme.visibleOnPanel(tile.row.Glow.tint); opacity: 0.4 }
    Picture { id: icon; x: 10; anchors.verticalCenter: parent.verticalCenter; widget: tile.row.Icon; size: 32 }

    Column {
        anchors { left: icon.right; right: controlRow.left; margins: Theme.radius; verticalCenter: parent.verticalCenter }
        spacing: 2

        Caption { widget: tile.amount; width: parent.width; height: 18; size: Theme.figureSize; bold: true }

        Bar {
            widget: tile.row.Fill
            width: parent.width
            height: 14
            tint: tile.row.Working.shown ? widget.tint : Theme.outline
            color: tile.row.Working.shown && tile.row.Flowing.shown ? Theme.mix(Theme.well, Theme.visibleOnPanel(tint), 0.4) : Theme.well
            captioned: true

            Caption { anchors.fill: parent; widget: tile.row.Time; size: Theme.smallSize; centered: true }
        }
    }

    Row {
        id: controlRow
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.smallGap }
        spacing: Theme.smallGap
    }
}
