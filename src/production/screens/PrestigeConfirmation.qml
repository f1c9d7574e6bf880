import QtQuick
import Kit

// Compares the golden items before and after a prestige, and asks whether to go ahead.
PopUp {
    id: confirmation

    required property QtObject screen

    component Side: Box {
        property alias heading: headingCaption.text
        property alias widget: figures.widget

        height: 96
        radius: Theme.radius
        color: Theme.well

        Caption { id: headingCaption; y: 6; width: parent.width; baseColor: Theme.secondaryText; centered: true }

        Caption {
            id: figures
            anchors { fill: parent; margins: 6; topMargin: 22 }
            size: Theme.figureSize
            bold: true
            centered: true
        }
    }

    widget: screen.PrestigeConfirmPanel
    title: "End this run and prestige?"
    picture: screen.PrestigeIcon.picture
    panelWidth: 480
    closeButton: screen.CancelButton
    closeText: ""

    Column {
        id: body

        readonly property real sideWidth: (width - arrow.width) / 2

        spacing: Theme.gap

        Row {
            Side { heading: "Before"; widget: confirmation.screen.BeforeText; width: body.sideWidth }

            Picture {
                id: arrow
                anchors.verticalCenter: parent.verticalCenter
                picture: "glyphs/right"
                tint: Theme.gold
                size: 24
            }

            Side { heading: "After"; widget: confirmation.screen.AfterText; width: body.sideWidth }
        }

        Caption {
            widget: confirmation.screen.PrestigeRuntimeText
            width: parent.width
            height: 30
            baseColor: Theme.secondaryText
            centered: true
        }

        Row {
            spacing: arrow.width

            PushButton { widget: confirmation.screen.CancelButton; text: "No"; width: body.sideWidth; height: 36 }

            PushButton {
                widget: confirmation.screen.ConfirmButton
                text: "Yes"
                tint: Theme.good
                width: body.sideWidth
                height: 36
            }
        }
    }
}
