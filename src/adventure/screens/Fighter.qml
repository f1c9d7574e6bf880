import QtQuick
import Kit

// One who strikes, is hit and falls. It stands with its feet at `x`, `y`.
Item {
    id: fighter

    property alias picture: body.picture
    property alias gear: body.gear
    property string weapon
    property color liquid
    property real size
    // 1 to the right, -1 to the left.
    property int facing
    // How far it lunges.
    property real reach
    property bool present: true
    // From 0 to 1 as its next strike nears.
    property real windUp: 0
    readonly property alias falling: toppling.running
    readonly property bool acting: falling || striking.running

    property real lunge: 0
    property real recoil: 0
    property real fallen: 0
    property real aloft: 0

    // Each move begins after `wait` milliseconds.
    function strike(wait: int) { beforeStrike.duration = wait; striking.restart() }
    function flinch(wait: int) { beforeFlinch.duration = wait; flinching.restart() }
    function fall(wait: int) { beforeFall.duration = wait + Theme.quick / 2; entering.complete(); toppling.restart() }
    function enter() { toppling.complete(); entering.restart() }

    Item {
        x: fighter.facing * (fighter.lunge * fighter.reach - (0.12 * fighter.recoil + 0.2 * fighter.fallen) * fighter.size)
        visible: fighter.present || fighter.acting
        opacity: (1 - fighter.fallen) * (1 - fighter.aloft)

        Picture { anchors.centerIn: parent; size: 0.8 * fighter.size; picture: "arena/shadow" }

        Item {
            y: -fighter.aloft * fighter.size
            rotation: fighter.facing * (12 * fighter.lunge - 10 * fighter.recoil - 70 * fighter.fallen)

            Picture {
                x: fighter.facing * 0.22 * fighter.size - width / 2
                y: -0.24 * fighter.size - height
                size: 0.62 * fighter.size
                visible: fighter.weapon !== ""
                picture: fighter.weapon
                transformOrigin: Item.Bottom
                rotation: fighter.facing * (50 - 42 * fighter.windUp + 50 * fighter.lunge)
            }

            Soldier { id: body; x: -width / 2; y: -height; size: fighter.size }

            Picture {
                x: fighter.facing * 0.15 * fighter.size - width / 2
                y: -0.8 * fighter.size
                size: 0.55 * fighter.size
                visible: fighter.recoil > 0
                picture: "arena/impact"
                opacity: Math.min(1, 2 * fighter.recoil)
                scale: 1.1 - 0.5 * fighter.recoil
            }
        }
    }

    Debris { id: debris; size: fighter.size; liquid: fighter.liquid }

    SequentialAnimation {
        id: striking
        PauseAnimation { id: beforeStrike }
        NumberAnimation { target: fighter; property: "lunge"; to: 1; duration: Theme.quick / 2 }
        NumberAnimation { target: fighter; property: "lunge"; to: 0; duration: Theme.calm; easing.type: Easing.InOutQuad }
    }

    SequentialAnimation {
        id: flinching
        PauseAnimation { id: beforeFlinch }
        NumberAnimation { target: fighter; property: "recoil"; to: 1; duration: Theme.quick / 2 }
        NumberAnimation { target: fighter; property: "recoil"; to: 0; duration: Theme.calm }
    }

    SequentialAnimation {
        id: toppling
        PauseAnimation { id: beforeFall }
        ScriptAction { script: debris.scatter() }
        NumberAnimation { target: fighter; property: "fallen"; to: 1; duration: Theme.calm }
        PropertyAction { target: fighter; property: "fallen"; value: 0 }
    }

    NumberAnimation on aloft { id: entering; running: false; from: 0.7; to: 0; duration: Theme.calm; easing.type: Easing.OutBounce }
}
