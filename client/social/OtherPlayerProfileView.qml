import QtQuick
import Velmora

// Another player's profile, with the buddy, block, report and chat actions.
DialogFrame {
    id: root
    required property OtherPlayerProfile panel

    cardWidth: 1500
    cardHeight: 940

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Player Profile"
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
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        UiButton { widget: root.panel.btnPrivateChat; look: "blue"; width: 240; height: 90; fontSize: Theme.fontSmall }
        UiButton { widget: root.panel.btnAddBuddy; look: "green"; width: 280; height: 90; fontSize: Theme.fontSmall }
        UiButton { widget: root.panel.btnRemoveBuddy; look: "plain"; width: 280; height: 90; fontSize: Theme.fontSmall }
        UiButton { widget: root.panel.btnBlockUser; look: "red"; width: 240; height: 90; fontSize: Theme.fontSmall }
        UiButton { widget: root.panel.btnUnBlockUser; look: "gold"; width: 240; height: 90; fontSize: Theme.fontSmall }
        UiButton { widget: root.panel.btnReportUser; look: "red"; width: 240; height: 90; fontSize: Theme.fontSmall }
    }
}
