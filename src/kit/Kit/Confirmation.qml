import QtQuick
import Kit

// A question with two answers. A Button that has no text of its own reads "Yes" or "No".
PopUp {
    id: confirmation

    property string question: ""
    property string detail: ""
    property string emblem: ""
    property QtObject yesButton: null
    property QtObject noButton: null
    property color yesTint: Theme.good

    panelWidth: 340
    closeButton: noButton
    closeText: ""

    Column {
        spacing: Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: confirmation.emblem !== ""
            picture: confirmation.emblem
            size: 56
        }

        Caption {
            width: parent.width
            text: confirmation.question
            size: Theme.headingSize
            bold: true
            centered: true
        }

        Caption {
            width: parent.width
            visible: confirmation.detail !== ""
            text: confirmation.detail
            baseColor: Theme.secondaryText
            centered: true
        }

        Row {
            id: answers

            readonly property real answerWidth: (width - spacing) / 2

            width: parent.width
            spacing: Theme.gap

            PushButton {
                width: answers.answerWidth
                height: 36
                widget: confirmation.noButton
                text: widget.text || "No"
            }

            PushButton {
                width: answers.answerWidth
                height: 36
                widget: confirmation.yesButton
                text: widget.text || "Yes"
                tint: confirmation.yesTint
            }
        }
    }
}
