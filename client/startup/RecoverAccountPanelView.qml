import QtQuick
import Velmora

// The second step of a password recovery: the one-time password and the new password.
Item {
    id: root
    required property RecoverAccountPanel panel

    anchors.fill: parent

    StartupDialog {
        title: "Reset Password"
        closeButton: root.panel.btnClose
        cardHeight: 720

        UiInput { widget: root.panel.inptOTP; width: 860 }
        UiInput { widget: root.panel.inptNewPassword; width: 860 }
        UiButton { widget: root.panel.btnSubmit; width: 860; look: "green" }
    }
}
