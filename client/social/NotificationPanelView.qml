import QtQuick
import Velmora

// The notifications, newest as the server orders them, each with its answers.
DialogFrame {
    id: root
    required property NotificationPanel panel

    cardWidth: 1640
    cardHeight: 1000

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Notifications"
        closeButton: root.panel.btnClose
    }

    ListView {
        id: list
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 40
        anchors.topMargin: 24
        clip: true
        spacing: 10
        model: root.panel.buddyNotificationList
        delegate: BuddyNotificationRowView {
            width: ListView.view.width
        }
    }

    UiText {
        widget: root.panel.txtNoDataAvailable
        anchors.centerIn: list
        width: list.width
        color: Theme.textDim
    }
}
