import QtQuick
import Kit

Page {
    id: view

    titleWidget: screen.TitleText
    header: [
        PushButton { widget: view.screen.ChangeAllButton; text: "Change All"; size: Theme.smallSize },
        PushButton { widget: view.screen.PresetsButton; text: "Presets"; size: Theme.smallSize },
        PushButton { widget: view.screen.AutobuyCraftingSlotsButton; width: 86; size: Theme.smallSize },
        PushButton { widget: view.screen.BuyCraftingSlotButton; width: 128; size: Theme.smallSize; bold: true }
    ]

    CraftingGrid {
        id: grid
        objectName: "CraftingGrid"
        anchors { left: parent.left; right: stats.left; top: parent.top; bottom: selected.top }
        anchors { rightMargin: 2; bottomMargin: Theme.radius }
        screen: view.screen
    }

    Card {
        anchors { left: selected.left; right: selected.right; bottom: grid.bottom }
        visible: view.screen.RedRequired.shown
        height: Theme.controlHeight
        tint: Theme.bad

        Caption { anchors.fill: parent; widget: view.screen.RedRequired; size: Theme.figureSize; centered: true }
    }

    SelectedCrafter {
        id: selected
        objectName: "SelectedCrafter"
        anchors.bottom: parent.bottom
        screen: view.screen
        width: grid.width - grid.indicatorRoom
        height: Math.min(Math.max(78, parent.height * 0.22), 104)
    }

    ScrollArea {
        id: stats

        readonly property int rowsInSight: Math.min(9, Math.max(1, Math.floor((height + spacing) / (44 + spacing))))
        readonly property real rowHeight: (height + spacing) / rowsInSight - spacing

        anchors { right: parent.right; rightMargin: -indicatorRoom }
        width: 176
        height: parent.height

        // What is held of each item researched.
        Column {
            objectName: "HeldItems"
            width: parent.width
            spacing: stats.spacing

            Repeater {
                model: view.screen.CraftingStatsList

                CraftingStatsRow { width: parent?.width ?? 0; height: stats.rowHeight }
            }
        }

        Repeater {
            model: Math.max(0, stats.rowsInSight - view.screen.CraftingStatsList.count)

            EmptyPlace { width: parent?.width ?? 0; height: stats.rowHeight }
        }
    }

    PopUp {
        widget: view.screen.ChangeAllPanel
        title: "Put every crafter on..."
        picture: view.screen.ChangeAllButton.picture
        closeButton: view.screen.CloseChangeAllButton
        panelWidth: 420

        ChangeAllPanel { screen: view.screen }
    }

    PopUp {
        widget: view.screen.PresetsPanel
        title: "Crafting Presets"
        picture: view.screen.PresetsButton.picture
        closeButton: view.screen.ClosePresetsButton
        panelWidth: 680

        PresetsPanel { screen: view.screen }
    }
}
