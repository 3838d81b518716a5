import QtQuick
import Velmora

// The login screen: Facebook login with its free-chips promise, and the user login.
Item {
    id: root
    required property LoginPanel panel

    anchors.fill: parent

    StartupBackground {}

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 520
        spacing: 28

        UiText {
            widget: root.panel.txtGetFreeChips
            anchors.horizontalCenter: parent.horizontalCenter
            width: 900
            height: 70
            color: Theme.goldLight
            font.pixelSize: Theme.fontLarge
            font.bold: true
        }
        LabelledButton {
            anchors.horizontalCenter: parent.horizontalCenter
            button: root.panel.btnLoginWithFacebook
            text: root.panel.txtLoginWithFacebookBtn
            look: "blue"
            width: 760
        }
        LabelledButton {
            anchors.horizontalCenter: parent.horizontalCenter
            button: root.panel.btnUserLogin
            text: root.panel.txtUserLoginBtn
            width: 760
        }
    }
}
