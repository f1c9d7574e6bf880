import QtQuick
import Kit

Item {
    id: panel

    required property QtObject section

    component Field: TextBox {
        width: parent.width
        height: 34
    }

    Component.onCompleted: forceActiveFocus()
    Keys.onTabPressed: event => section.MoveFocus(event.modifiers & Qt.ShiftModifier ? -1 : 1)
    Keys.onBacktabPressed: section.MoveFocus(-1)
    Keys.onReturnPressed: section.LogIn()
    Keys.onEnterPressed: section.LogIn()

    PanelHeading {
        id: heading
        picture: "glyphs/cloud"
        title: "Cloud Account"
        advice: "Play on any device. A new email makes a new account."
    }

    Item {
        anchors { top: heading.bottom; bottom: login.top }
        width: parent.width

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: Theme.radius

            Field { widget: panel.section.UsernameField; placeholder: "Username (for a new account)" }
            Field { widget: panel.section.EmailField; placeholder: "Email" }
            Field { widget: panel.section.PasswordField; placeholder: "Password"; secret: true }
        }
    }

    BigButton { id: login; anchors.bottom: parent.bottom; widget: panel.section.LoginButton; text: "Log In"; picture: "glyphs/cloud" }
}
