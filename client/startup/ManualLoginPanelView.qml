import QtQuick
import Velmora

// The user login: user name, password, login, and the ways to sign up or recover a password.
Item {
    id: root
    required property ManualLoginPanel panel

    anchors.fill: parent

    StartupDialog {
        title: "User Login"
        closeButton: root.panel.btnClose
        cardHeight: 700

        UiInput { widget: root.panel.inptUserName; width: 860 }
        UiInput { widget: root.panel.inptPassword; width: 860 }
        UiButton { widget: root.panel.btnLogin; width: 860; look: "green" }
        Row {
            spacing: 40
            UiButton { widget: root.panel.btnOnForgotPasswordTap; width: 410; look: "plain"; fontSize: Theme.fontSmall }
            UiButton { widget: root.panel.btnSignUpNavigation; width: 410; look: "blue"; fontSize: Theme.fontSmall }
        }
    }
}
