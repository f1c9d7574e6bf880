import QtQuick
import Kit

// The zone's hall, which never moves, with the battle in it and the notices over it.
Item {
    id: stage

    required property QtObject fight

    component Notice: Box {
        property alias text: words.text
        property QtObject widget
        property color tint

        objectName: widget.objectName
        anchors.horizontalCenter: parent.horizontalCenter
        width: words.implicitWidth + 2 * Theme.radius
        height: 17
        visible: widget.shown
        color: Theme.tintedFill(Theme.well, tint)
        borderColor: tint
        borderWidth: 1

        Caption { id: words; anchors.centerIn: parent; size: Theme.smallSize }
    }

    clip: true

    Picture { anchors { fill: parent; margins: 1 } widget: stage.fight.Background; stretch: true }
    Battle { anchors.fill: parent; fight: stage.fight }

    Box {
        anchors.fill: parent
        visible: stage.fight.PausedText.shown
        color: Theme.alpha(Theme.well, 0.5)

        Caption { anchors.fill: parent; widget: stage.fight.PausedText; size: 28; bold: true; centered: true }
    }

    Box { anchors.fill: parent; radius: 4; borderColor: Theme.outline; borderWidth: 2 }

    Box {
        id: plaque
        x: 6
        y: 6
        width: 104
        height: 48
        color: Theme.dim

        Caption { anchors { fill: parent; margins: 2 } widget: stage.fight.Title; size: 12; bold: true; centered: true }
    }

    Column {
        anchors { left: plaque.right; right: parent.right; top: plaque.top; leftMargin: 6; rightMargin: 68 }
        spacing: 3

        Bar {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 300)
            height: 20
            widget: stage.fight.KillsFill
            baseTint: Theme.accent
            captioned: true

            Caption { anchors.fill: parent; widget: stage.fight.CurrentKillsText; centered: true; bold: true }
        }

        Notice { widget: stage.fight.DoubleDropChance; tint: Theme.gold; text: "2x Drop Chance" }
        Notice { widget: stage.fight.FiveTimesRegen; tint: Theme.good; text: "5x Regeneration" }
        Notice { widget: stage.fight.DeployTroopsWarning; tint: Theme.bad; text: "Deploy Red Tubes to raise an army!" }
    }
}
