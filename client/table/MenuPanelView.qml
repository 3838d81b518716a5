import QtQuick
import Velmora

// The table menu: a column of buttons.
DialogFrame {
    id: root
    required property MenuPanel panel

    cardWidth: 760
    cardHeight: buttons.y + buttons.height + 60

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Menu"
        closeButton: root.panel.btnClose
    }

    Column {
        id: buttons
        y: 180
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        UiButton { widget: root.panel.btnBackToLobby; look: "red"; width: 560 }
        UiButton { widget: root.panel.btnStandUp; look: "plain"; width: 560 }
        UiButton { widget: root.panel.btnStandUpInNextRound; look: "plain"; width: 560 }
        UiButton { widget: root.panel.btnTableHelp; look: "blue"; width: 560 }
    }
}
