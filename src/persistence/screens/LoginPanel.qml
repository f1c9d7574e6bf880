import QtQuick
import Kit

Item {
    id: panel

    required property QtObject section

    component Field: TextBox {
        width: parent.width
        height: 34
    }

    // Tab, Shift+Tab and Return are the title menu's, wherever the keyboard is.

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
