import QtQuick
import Velmora

// The first step of a password recovery: the account's e-mail address or mobile number.
Item {
    id: root
    required property ForgotPasswordPanel panel

    anchors.fill: parent

    StartupDialog {
        title: "Forgot Password"
        closeButton: root.panel.btnClose
        cardHeight: 600

        UiInput { widget: root.panel.inptEmailOrPhone; width: 860 }
        UiButton { widget: root.panel.btnSubmit; width: 860; look: "green" }
    }
}
