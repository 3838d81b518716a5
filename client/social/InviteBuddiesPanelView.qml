import QtQuick
import Velmora

// Inviting buddies to the table: online and offline tabs, search among the own buddies, the
// check boxes, invite all, invite.
DialogFrame {
    id: root
    required property InviteBuddiesPanel panel

    cardWidth: 1300
    cardHeight: 1000

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Invite Buddies"
        closeButton: root.panel.btnClose
    }

    Row {
        id: tabs
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 40
        spacing: 16
        SocialTab { widget: root.panel.btnOnline; highlight: root.panel.imgOnlineSelected; width: 220 }
        SocialTab { widget: root.panel.btnOffline; highlight: root.panel.imgOfflineSelected; width: 220 }
    }

    Row {
        anchors.verticalCenter: tabs.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 40
        spacing: 12
        UiInput { widget: root.panel.inputSearchedId; width: 400; height: 84; font.pixelSize: Theme.fontSmall }
        UiButton { widget: root.panel.btnSearch; look: "blue"; width: 170; height: 84; fontSize: Theme.fontSmall }
    }

    ListView {
        id: list
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.margins: 40
        anchors.topMargin: 24
        anchors.bottomMargin: 20
        clip: true
        spacing: 10
        model: root.panel.buddyList
        delegate: InviteBuddyRowView {
            width: ListView.view.width
        }
    }

    UiText {
        widget: root.panel.txtNoDataAvailable
        anchors.centerIn: list
        width: list.width
        color: Theme.textDim
    }

    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 40
        height: Theme.buttonHeight
        UiToggle {
            widget: root.panel.toggleInviteAll
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 380
        }
        UiButton {
            widget: root.panel.btnInvite
            look: "green"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 320
        }
    }
}
