import QtQuick
import Kit

// A heading, a box for a save text, and below it three buttons, each of which takes `width: buttonWidth`.
Item {
    property alias picture: heading.picture
    property alias title: heading.title
    property alias advice: heading.advice
    property alias input: box.widget
    property alias placeholder: box.placeholder
    property alias readOnly: box.readOnly
    property alias buttons: buttonRow.data
    readonly property real buttonWidth: (width - 2 * buttonRow.spacing) / 3

    PanelHeading { id: heading }

    SaveTextBox {
        id: box
        anchors { top: heading.bottom; bottom: buttonRow.top; topMargin: Theme.radius; bottomMargin: Theme.radius }
        width: parent.width
    }

    Row { id: buttonRow; anchors.bottom: parent.bottom; spacing: Theme.smallGap }
}
