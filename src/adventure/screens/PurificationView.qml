import QtQuick
import Kit

Page {
    id: view

    title: "Simulations\nPurification"
    header: PushButton { widget: view.screen.ToggleAllButton }

    ScrollArea {
        id: list
        width: parent.width * 0.6
        height: parent.height

        Repeater {
            model: view.screen.SimulationPurifiers

            Purifier { width: parent.width }
        }

        Card {
            widget: view.screen.LockedPurifiers
            width: parent.width
            height: Math.max(80, list.height - y)
            color: Theme.sideBar

            Column {
                anchors { left: parent.left; right: parent.right; margins: 3 * Theme.gap; verticalCenter: parent.verticalCenter }
                spacing: Theme.smallGap

                Picture { width: parent.width; picture: "glyphs/lock"; size: 22; tint: Theme.secondaryText }

                Caption {
                    width: parent.width
                    text: "Reach stage 50 of a zone to open its purifier.\nEvery zone multiplies the shards of the others!"
                    baseColor: Theme.secondaryText
                    centered: true
                }
            }
        }
    }

    Card {
        anchors { fill: parent; leftMargin: list.width + 3 }

        Item {
            id: sum

            // Too low a card has the singularity beside the factors.
            readonly property bool roomy: height > 330

            anchors { fill: parent; margins: Theme.gap; topMargin: Theme.radius; bottomMargin: Theme.radius }

            Caption {
                id: shards
                widget: view.screen.SingularityShardsText
                width: parent.width
                height: 24
                size: 17
                bold: true
                centered: true
            }

            Picture {
                anchors { right: parent.right; top: shards.bottom; bottom: sum.roomy ? factors.top : factors.bottom }
                anchors { topMargin: Theme.smallGap; bottomMargin: Theme.smallGap }
                width: sum.roomy ? sum.width : sum.width - factors.width
                picture: "simulators/singularity"
            }

            Caption {
                id: factors
                anchors { bottom: rule.top; bottomMargin: Theme.smallGap }
                widget: view.screen.PurifiedFragmentsText
                width: sum.roomy ? sum.width : sum.width * 0.58
                height: sum.roomy ? 160 : rule.y - shards.height - Theme.gap
                size: Theme.headingSize
                centered: sum.roomy
                wrap: false
            }

            Rectangle { id: rule; anchors.bottom: result.top; width: parent.width; height: 1; color: Theme.secondaryText }

            Caption {
                id: result
                anchors.bottom: convert.top
                widget: view.screen.SingularityShardsConversionText
                width: parent.width
                height: 30
                size: Theme.headingSize
                bold: true
                centered: sum.roomy
            }

            PushButton { id: convert; anchors.bottom: parent.bottom; widget: view.screen.ConvertButton; width: parent.width; height: 36; bold: true }
        }
    }
}
