import QtQuick
import Kit

// A panel over the dimmed window while `shown`. Its one child is made only then, and gives the height by its
// `implicitHeight`; one that can outgrow the window is to be a ScrollArea.
Item {
    id: popUp

    // A Group that tells whether it is open.
    property QtObject widget: null
    property bool shown: widget?.shown ?? false
    property string title: ""
    property string picture: ""
    property real panelWidth: 380
    // The way out: pressed by the close control and by a press beside the panel.
    property QtObject closeButton: null
    // Empty where the content has its own close control.
    property string closeText: "Close"
    // Of two open pop-ups, the one with the higher level lies in front.
    property int level: 0
    default property Component content

    Loader {
        parent: Theme.popUpLayer
        anchors.fill: parent
        z: popUp.level
        active: popUp.shown && popUp.visible

        sourceComponent: MouseArea {
            objectName: "popUp"
            onClicked: popUp.closeButton?.Press()
            onWheel: wheel => wheel.accepted = true

            Rectangle {
                anchors.fill: parent
                color: Theme.dim
            }

            Card {
                id: panel

                readonly property real padding: 14
                readonly property real headerRoom: header.visible ? header.height + Theme.gap : 0

                anchors.centerIn: parent
                width: Math.min(popUp.panelWidth, parent.width - 2 * Theme.gap)
                height: Math.min(body.implicitHeight + headerRoom + 2 * padding, parent.height - 2 * Theme.gap)
                radius: 12
                borderColor: Theme.mix(Theme.outline, Theme.secondaryText, 0.3)

                MouseArea { anchors.fill: parent }

                Item {
                    id: header
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: panel.padding }
                    height: Theme.controlHeight
                    visible: popUp.title !== "" || close.offered

                    Picture {
                        id: emblem
                        width: popUp.picture ? height : 0
                        picture: popUp.picture
                    }

                    Caption {
                        anchors { fill: parent; leftMargin: popUp.picture ? emblem.width + Theme.radius : 0 }
                        anchors.rightMargin: close.offered ? close.width + Theme.gap : 0
                        text: popUp.title
                        size: 16
                        bold: true
                    }

                    PushButton {
                        id: close

                        readonly property bool offered: popUp.closeButton !== null && popUp.closeText !== ""

                        anchors.right: parent.right
                        visible: offered
                        widget: popUp.closeButton
                        text: popUp.closeText
                    }
                }

                Loader {
                    id: body
                    anchors { fill: parent; margins: panel.padding; topMargin: panel.padding + panel.headerRoom }
                    sourceComponent: popUp.content
                }
            }
        }
    }
}
