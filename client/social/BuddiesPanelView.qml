import QtQuick
import Velmora

// The buddies: three tabs, the search by player id, the list.
DialogFrame {
    id: root
    required property BuddiesPanel panel

    cardWidth: 1640
    cardHeight: 1000

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Buddies"
        closeButton: root.panel.btnClose
    }

    Row {
        id: tabs
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 40
        spacing: 16
        SocialTab { widget: root.panel.btnBuddies; highlight: root.panel.imgBuddiesSelected; width: 260 }
        SocialTab { widget: root.panel.btnFBFriends; highlight: root.panel.imgFBFriendsSelected; width: 330 }
        SocialTab { widget: root.panel.btnBlockBuddies; highlight: root.panel.imgBlockBuddiesSelected; width: 240 }
    }

    Row {
        anchors.verticalCenter: tabs.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 40
        spacing: 12
        UiInput { widget: root.panel.inputSearchedId; width: 420; height: 84; font.pixelSize: Theme.fontSmall }
        UiButton { widget: root.panel.btnSearch; look: "blue"; width: 180; height: 84; fontSize: Theme.fontSmall }
    }

    ListView {
        id: list
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 40
        anchors.topMargin: 24
        clip: true
        spacing: 10
        model: root.panel.buddyList
        delegate: BuddyRowView {
            width: ListView.view.width
        }
    }

    UiText {
        widget: root.panel.txtNoDataAvailable
        anchors.centerIn: list
        width: list.width
        color: Theme.textDim
    }
    UiText {
        widget: root.panel.txtComingSoon
        anchors.centerIn: list
        width: list.width
        color: Theme.textDim
    }
}
