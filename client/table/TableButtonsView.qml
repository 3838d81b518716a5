import QtQuick
import Velmora

// The table's buttons: leaving, menu, info and settings on the left, the social buttons and the
// camera on the right, the own player's buttons at the bottom right, above the version label;
// all of them at the window's edges, inside its safe area.
SafeFrame {
    id: root
    required property GamePanel panel

    component TableButton: UiButton {
        width: 170
        height: 70
        fontSize: Theme.fontSmall
    }
    component CounterBadge: Rectangle {
        property TextWidget widget: null
        visible: widget ? widget.visible : false
        width: Math.max(40, counter.implicitWidth + 18)
        height: 40
        radius: 20
        color: Theme.red
        border.color: "white"
        border.width: 2
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: -12
        anchors.rightMargin: -10
        UiText {
            id: counter
            widget: parent.widget
            anchors.centerIn: parent
            width: implicitWidth
            wrapMode: Text.NoWrap
            font.pixelSize: 22
            font.bold: true
        }
    }

    Row {
        x: 24
        y: 24
        spacing: 14
        TableButton { widget: root.panel.btnBackToLobby; look: "red" }
        TableButton { widget: root.panel.btnMenu; look: "plain" }
        TableButton { widget: root.panel.btnInfo; look: "plain" }
        TableButton { widget: root.panel.btnSettings; look: "plain" }
    }

    Row {
        layoutDirection: Qt.RightToLeft
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 24
        spacing: 14
        TableButton { widget: root.panel.btnCamera; look: "plain" }
        TableButton { widget: root.panel.btnLeaderboard; look: "blue"; width: 210 }
        TableButton {
            widget: root.panel.btnBuddies
            look: "blue"
            CounterBadge { widget: root.panel.txtBuddyOnlineCounter }
        }
        TableButton {
            widget: root.panel.btnNotification
            look: "blue"
            CounterBadge { widget: root.panel.txtNotificationCounter }
        }
    }

    // Above the version label in the corner, below the seat at the right end of the table.
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.versionHeight + Theme.versionMargin + 8
        spacing: 8
        TableButton { widget: root.panel.btnChipStore; look: "green"; height: 50; icon: "image://chips/1000" }
        TableButton { widget: root.panel.btnDealer; look: "plain"; height: 50 }
        TableButton { widget: root.panel.btnTip; look: "gold"; height: 50 }
        TableButton {
            widget: root.panel.btnChat
            look: "blue"
            height: 50
            CounterBadge { widget: root.panel.txtNewChatCounter }
        }
        TableButton { widget: root.panel.btnStandUp; look: "red"; height: 50 }
    }
}
