import QtQuick
import Velmora

// The self-hiding notice: a gold-rimmed banner near the top of the screen.
Item {
    id: root
    required property PopupAutoHideNotificationPanel panel

    anchors.fill: parent

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 60
        width: 1200
        height: 150
        radius: height / 2
        color: Theme.navyDeep
        opacity: 0.95
        border.width: Theme.border
        border.color: Theme.gold

        UiText {
            widget: root.panel.txtMessage
            anchors.fill: parent
            anchors.leftMargin: 70
            anchors.rightMargin: 70
            anchors.topMargin: 16
            anchors.bottomMargin: 16
        }
    }
}
