import QtQuick
import Kit

// The tabs lie beside the fight on a low screen, and below it on a tall one.
Item {
    id: view

    required property QtObject screen

    readonly property QtObject fight: screen.Fight
    readonly property bool tall: height > 0.8 * width

    // A place in the row of controls, which stays when its button is hidden so that the others never move. An empty
    // place shows nothing, so that it never looks like a button.
    component Socket: Box {
        property alias widget: button.widget
        property alias text: button.text
        property alias picture: button.picture
        property real share

        objectName: button.objectName + "Socket"
        width: (parent.width - (parent.children.length - 1) * parent.spacing) * share
        height: Theme.controlHeight
        color: Theme.alpha(Theme.card, 0.5)
        opacity: button.visible ? 1 : 0

        PushButton { id: button; anchors.fill: parent; size: Theme.smallSize; pictureSize: 11; padding: 6 }
    }

    anchors { fill: parent; margins: Theme.gap }

    Item {
        id: arena
        width: view.tall ? view.width : Math.round(view.width * 0.64)
        height: view.tall ? Math.round(view.height * 0.66) : view.height

        ArenaStage {
            objectName: "ArenaStage"
            anchors { fill: parent; bottomMargin: sides.height + controls.height + 2 * Theme.smallGap }
            fight: view.fight

            PushButton {
                anchors { right: parent.right; top: parent.top; margins: 6 }
                widget: view.screen.SettingsButton
                text: "Settings"
                size: Theme.smallSize
                padding: 5
                baseColor: Theme.dim
            }
        }

        Row {
            id: sides
            anchors { bottom: controls.top; bottomMargin: Theme.smallGap }
            spacing: Theme.smallGap

            FighterCard {
                objectName: "YouStats"
                width: (arena.width - sides.spacing) / 2
                portrait: view.fight.You.picture
                healthColor: Theme.good
                healthFill: view.fight.YouHPFill
                healthText: view.fight.YouHPText
                attackText: view.fight.YouAttackText
                defenseText: view.fight.YouDefenseText
                attackFill: view.fight.YouAttackFill

                Caption { anchors.fill: parent; visible: !shield.visible; text: "Your Army"; baseColor: Theme.secondaryText }

                Bar {
                    id: shield
                    anchors.fill: parent
                    widget: view.fight.YouShieldFill
                    baseTint: Theme.info
                    captioned: true

                    Picture { x: 1; size: parent.height; picture: "arena/shield" }

                    Caption {
                        anchors { fill: parent; leftMargin: parent.height + 2 }
                        widget: view.fight.YouShieldText
                        size: Theme.smallSize
                        centered: true
                    }
                }
            }

            FighterCard {
                objectName: "EnemyStats"
                width: (arena.width - sides.spacing) / 2
                portrait: view.fight.Enemy.picture
                healthColor: Theme.bad
                healthFill: view.fight.EnemyHPFill
                healthText: view.fight.EnemyHPText
                attackText: view.fight.EnemyAttackText
                defenseText: view.fight.EnemyDefenseText
                attackFill: view.fight.EnemyAttackFill

                Caption { anchors.fill: parent; text: view.fight.DoubleDropChance.shown ? "Boss" : "Enemy"; baseColor: Theme.secondaryText }

                Caption {
                    anchors { fill: parent; leftMargin: 40 }
                    widget: view.fight.EnemyRewardText
                    baseColor: Theme.accent
                    horizontalAlignment: Text.AlignRight
                    bold: true
                }
            }
        }

        Row {
            id: controls
            objectName: "StageControls"
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 4

            Socket { share: 0.145; widget: view.screen.RestingButton; text: "Rest"; picture: "glyphs/moon" }
            Socket { share: 0.145; widget: view.screen.BackButton; text: "Back"; picture: "glyphs/left" }
            Socket { share: 0.145; widget: view.screen.NextButton; text: "Next"; picture: "glyphs/right" }
            Socket { share: 0.145; widget: view.screen.MaxButton; text: "Max"; picture: "glyphs/star" }
            Socket { share: 0.23; widget: view.screen.AutoMoveButton }
            Socket { share: 0.19; widget: view.screen.PauseButton }
        }
    }

    ArenaTabsPanel {
        anchors.fill: parent
        anchors.leftMargin: view.tall ? 0 : arena.width + Theme.radius
        anchors.topMargin: view.tall ? arena.height + Theme.gap : 0
        screen: view.screen
    }

    PopUp {
        widget: view.screen.SettingsPanel
        title: "Adventure Settings"
        picture: "icons/arena"
        closeButton: view.screen.SettingsButton

        Item {
            implicitHeight: 70

            PushButton { id: advance; anchors.verticalCenter: parent.verticalCenter; widget: view.screen.AutoMoveButton; height: 44 }

            Caption {
                anchors { fill: parent; leftMargin: advance.width + Theme.gap }
                text: "Your army moves on by itself when the next stage is open and one strike would kill its enemy. "
                      + "It is wary of bosses that hit too hard, and never stays to rest."
            }
        }
    }
}
