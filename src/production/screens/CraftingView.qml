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

    Picture {
        anchors.centerIn: grid
        widget: view.screen.Background
        size: Math.min(grid.width, grid.height) * 0.85
        visible: grid.contentHeight < grid.height / 2
        opacity: 0.06
    }

    CraftingGrid {
        id: grid
        anchors { left: parent.left; right: stats.left; top: parent.top; bottom: selected.top }
        anchors { rightMargin: 2; bottomMargin: Theme.radius }
        screen: view.screen
    }

    Caption {
        anchors { left: grid.left; right: grid.right; bottom: grid.bottom }
        widget: view.screen.RedRequired
        height: Theme.controlHeight
        size: Theme.figureSize
        centered: true
    }

    SelectedCrafter {
        id: selected
        anchors.bottom: parent.bottom
        screen: view.screen
        width: grid.width - grid.indicatorRoom
        height: Math.min(Math.max(78, parent.height * 0.22), 104)
    }

    ScrollArea {
        id: stats

        readonly property real rowHeight: Math.max(44, (height + spacing) / 9 - spacing)

        anchors { right: parent.right; rightMargin: -indicatorRoom }
        width: 176
        height: parent.height

        Repeater {
            model: view.screen.CraftingStatsList

            CraftingStatsRow { width: parent?.width ?? 0; height: stats.rowHeight }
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
