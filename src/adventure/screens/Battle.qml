import QtQuick
import Kit

// The army and its enemy, acting out what the rules have already decided.
Item {
    id: battle

    required property QtObject fight

    readonly property real size: Math.min(0.46 * height, 0.255 * width)
    readonly property real ground: 0.89 * height
    readonly property bool resting: fight.FiveTimesRegen.shown
    readonly property string gear: resting ? "arena/sleeper" : "arena/soldier"
    readonly property int turn: Math.min(2 * Theme.quick, 400 * fight.AttackSeconds.value)
    readonly property int armyWait: enemy.boss ? turn : 0
    readonly property int enemyWait: turn - armyWait

    Repeater {
        model: battle.fight.Troops

        Soldier {
            required property QtObject row
            required property int index

            // Files of three, each further from the leader than the last.
            readonly property int file: index / 3
            readonly property int depth: [1, 0, 2][index % 3]

            x: you.x - battle.size * (0.6 + 0.29 * file + 0.14 * (depth % 2) - 0.14 * you.lunge) - width / 2
            y: battle.ground - battle.size * (0.24 * depth - 0.16 + 0.1 * you.lunge) - height
            z: -depth
            size: battle.size * (0.5 - 0.04 * depth)
            widget: row.Soldier
            gear: battle.gear
        }
    }

    Fighter {
        id: enemy

        property bool boss

        x: 0.79 * battle.width
        y: battle.ground
        size: battle.size * (boss ? 1.4 : 1)
        facing: -1
        reach: x - you.x - 0.8 * battle.size
        present: battle.fight.Enemy.shown
        gear: boss ? "" : "arena/brute"
        weapon: boss ? "" : "arena/club"
        windUp: battle.fight.EnemyAttackFill.fill
        liquid: battle.fight.Enemy.tint
        onPresentChanged: if (present) enter()

        // The stage may change while its last enemy is still striking or falling.
        Binding on picture { when: !enemy.acting; value: battle.fight.Enemy.picture; restoreMode: Binding.RestoreNone }
        Binding on boss { when: !enemy.acting; value: battle.fight.Boss.shown; restoreMode: Binding.RestoreNone }
    }

    Fighter {
        id: you
        x: 0.42 * battle.width
        y: battle.ground
        size: battle.size
        facing: 1
        reach: enemy.reach
        opacity: battle.fight.DeployTroopsWarning.shown ? 0.4 : 1
        picture: battle.fight.You.picture
        gear: battle.gear
        weapon: battle.resting ? "" : "arena/sword"
        windUp: battle.fight.YouAttackFill.fill
        liquid: battle.fight.You.tint
        onFallingChanged: if (!falling) Qt.callLater(enter)
    }

    Picture {
        x: you.x + you.lunge * you.reach - width / 2
        y: you.y - 0.9 * height
        size: 1.2 * battle.size
        widget: battle.fight.YouShield
        picture: "arena/barrier"
        opacity: 0.6 + 0.4 * enemy.lunge
    }

    Picture {
        x: enemy.x - 0.55 * width
        y: enemy.y - height
        size: battle.size
        visible: you.lunge > 0.5
        picture: "arena/slash"
        opacity: 2 * you.lunge - 1
    }

    Bar {
        x: enemy.x - width / 2
        y: enemy.y - height
        width: 116
        visible: battle.fight.EnemySpawnPopup.shown && !enemy.acting
        widget: battle.fight.EnemySpawnFill
        baseTint: battle.fight.Enemy.tint
        captioned: true

        Caption { anchors.fill: parent; widget: battle.fight.EnemyAttackingTimeText; size: Theme.smallSize; centered: true }
    }

    Repeater {
        model: battle.fight.DamageList

        Box {
            id: number

            required property QtObject row

            readonly property real life: row.Life.value
            readonly property real risen: life * (2 - life)
            readonly property Item victim: row.OverEnemy.shown ? enemy : you

            x: Math.min(victim.x - width / 2 - 12 * risen * victim.facing, battle.width - width - 4)
            y: battle.ground - 1.08 * battle.size + 2 * row.Shift.value - 28 * risen - height / 2
            width: amount.implicitWidth + Theme.gap
            height: amount.implicitHeight + 2
            visible: row.Amount.shown
            opacity: Math.min(1, 4 * (1 - life))
            color: Theme.dim

            Caption { id: amount; anchors.centerIn: parent; widget: number.row.Amount; size: 12; bold: true; centered: true }
        }
    }

    // Both sides strike in one frame of the rules. Here the one who strikes second waits for the other.
    // What happened behind another screen is not acted out on coming back.
    Connections {
        target: battle.fight.ArmyStruck
        enabled: battle.visible
        function onPlayed() { you.strike(battle.armyWait); enemy.flinch(battle.armyWait) }
    }

    Connections {
        target: battle.fight.EnemyStruck
        enabled: battle.visible
        function onPlayed() { enemy.strike(battle.enemyWait) }
    }

    Connections {
        target: battle.fight.ArmyWounded
        enabled: battle.visible
        function onPlayed() { you.flinch(battle.enemyWait) }
    }

    Connections {
        target: battle.fight.EnemyFell
        enabled: battle.visible
        function onPlayed() { enemy.fall(battle.armyWait) }
    }

    Connections {
        target: battle.fight.ArmyFell
        enabled: battle.visible
        function onPlayed() { you.fall(battle.enemyWait) }
    }
}
