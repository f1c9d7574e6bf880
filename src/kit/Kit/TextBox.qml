import QtQuick
import Kit

// Shows an Input.
Box {
    id: box

    required property QtObject widget
    property string placeholder: ""
    property bool secret: false
    property alias readOnly: input.readOnly

    objectName: widget.objectName
    visible: widget.shown
    implicitWidth: 150
    implicitHeight: Theme.controlHeight
    radius: Theme.radius
    color: Theme.well
    borderColor: input.activeFocus ? Theme.accent : Theme.outline
    borderWidth: 1

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: Theme.radius; rightMargin: Theme.radius }
        clip: true
        // A save text is far longer than the default limit.
        maximumLength: 8 * 1024 * 1024
        text: box.widget.text
        echoMode: box.secret ? TextInput.Password : TextInput.Normal
        color: Theme.text
        selectionColor: Theme.selected
        selectByMouse: true
        verticalAlignment: TextInput.AlignVCenter
        font { family: "Inter"; pixelSize: Theme.bodySize; hintingPreference: Font.PreferNoHinting }

        onTextEdited: box.widget.Edit(text)
        onEditingFinished: box.widget.Finish()
        onActiveFocusChanged: if (activeFocus) box.widget.Focused()
    }

    // Takes the first press, which only gives the box the keyboard.
    Pressable {
        anchors.fill: input
        visible: input.length === 0
        onClicked: input.forceActiveFocus()

        Caption {
            anchors.fill: parent
            text: box.placeholder
            baseColor: Theme.alpha(Theme.secondaryText, 0.7)
        }
    }

    Connections {
        target: box.widget
        function onFocusWanted() { input.forceActiveFocus() }
    }
}
