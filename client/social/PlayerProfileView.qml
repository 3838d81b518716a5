import QtQuick
import Velmora

// The own profile.
DialogFrame {
    id: root
    required property PlayerProfile panel

    cardWidth: 1500
    cardHeight: 940

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "My Profile"
        closeButton: root.panel.btnClose
    }

    ProfileSummary {
        panel: root.panel
        anchors.top: title.bottom
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.margins: 50
        UiButton {
            widget: root.panel.btnEditProfilePicture
            anchors.horizontalCenter: parent.horizontalCenter
            look: "blue"
            width: 300
            height: 72
            fontSize: Theme.fontSmall
        }
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.right: parent.right
        anchors.rightMargin: 50
        spacing: 20
        UiButton { widget: root.panel.btnInviteFriend; look: "gold"; width: 300; height: 90; fontSize: Theme.fontSmall }
    }
}
