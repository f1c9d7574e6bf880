import QtQuick
import Kit

// A Button with a text, a picture, or both. Either may come from the widget or be fixed in the view.
Control {
    id: button

    property string text: widget?.text ?? ""
    property string picture: widget?.picture ?? ""
    property color pictureTint: "white"
    property real pictureSize: Math.min(height - 12, 22)
    property real size: Theme.bodySize
    property bool bold: false
    property real padding: 8

    readonly property real pictureRoom: picture ? pictureSize + Theme.smallGap : 0

    implicitWidth: Math.max(Theme.controlHeight, text ? label.implicitWidth + pictureRoom + 2 * padding + 4 : 0)

    Artwork {
        x: button.text ? button.padding : (button.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: button.pictureSize
        height: width
        visible: button.picture !== ""
        picture: button.picture
        tint: button.pictureTint
    }

    RichText {
        id: label
        anchors { fill: parent; margins: 2; leftMargin: button.padding + button.pictureRoom; rightMargin: button.padding }
        text: button.text
        color: Theme.text
        size: button.size
        bold: button.bold
        horizontalAlignment: Text.AlignHCenter
    }
}
