import QtQuick
import Kit

// A box for a save text. That is some hundred thousand characters, so only as many are drawn as can be seen.
Box {
    id: box

    required property QtObject widget
    property string placeholder
    property alias readOnly: input.readOnly
    readonly property string content: widget.text

    objectName: widget.objectName
    radius: Theme.radius
    color: Theme.well
    borderColor: input.activeFocus ? Theme.accent : Theme.outline
    borderWidth: 1

    // Unseen: it is there for the keyboard and its copy and paste keys.
    TextInput {
        id: input
        width: 1
        height: 1
        opacity: 0
        maximumLength: 512 * 1024
        text: box.content
        onTextEdited: box.widget.Edit(text)
    }

    Text {
        anchors { fill: parent; margins: Theme.radius; bottomMargin: count.height + Theme.smallGap }
        text: box.content.slice(0, Math.min(4000, width * height / 50))
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        elide: Text.ElideRight
        color: Theme.secondaryText
        font { family: "Inter"; pixelSize: Theme.smallSize; hintingPreference: Font.PreferNoHinting }
    }

    Caption {
        id: count
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.radius; bottomMargin: 3 }
        height: 13
        visible: box.content !== ""
        text: `${box.content.length.toLocaleString(Qt.locale("en_US"), "f", 0)} characters`
        size: Theme.smallSize
        horizontalAlignment: Text.AlignRight
    }

    Pressable {
        anchors.fill: parent
        onClicked: {
            input.forceActiveFocus()
            input.selectAll()
        }

        Caption {
            anchors { fill: parent; margins: Theme.radius }
            visible: box.content === ""
            text: box.placeholder
            centered: true
            baseColor: Theme.alpha(Theme.secondaryText, 0.7)
        }
    }
}
