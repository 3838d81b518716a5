import QtQuick
import Velmora

// The desktop Facebook stand-in's login: a test user's name and e-mail.
DialogFrame {
    id: root
    required property FacebookLoginDialog panel

    cardWidth: 1100
    cardHeight: 720

    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        height: 120
        radius: Theme.radius
        color: "#1877f2"
        Text {
            anchors.centerIn: parent
            text: "Log in with Facebook (test user)"
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
        }
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 180
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 22

        UiInput { widget: root.panel.inptName; width: 860 }
        UiInput { widget: root.panel.inptEmail; width: 860 }
        UiText { widget: root.panel.txtError; width: 860; height: 50; color: "#ff8a80"; font.pixelSize: Theme.fontSmall }
        Row {
            spacing: 40
            UiButton { widget: root.panel.btnCancel; width: 410; look: "plain" }
            UiButton { widget: root.panel.btnLogin; width: 410; look: "blue" }
        }
    }
}
