import QtQuick
import Velmora

// The mini-games chooser over the lobby.
DialogFrame {
    id: root
    required property MiniGamesPanel panel

    cardWidth: 1300
    cardHeight: 640

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Mini Games"
        closeButton: root.panel.btnClosePanel
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50
        spacing: 40
        LobbyTile {
            widget: root.panel.btnMiniGameHighLow
            width: 360
            height: 400
            picture: "image://cards/KH"
            subtitle: "Guess the next card"
        }
        LobbyTile {
            widget: root.panel.btnMiniGameScratchCard
            width: 360
            height: 400
            picture: "image://chips/5000"
            subtitle: "Scratch and win"
        }
        LobbyTile {
            widget: root.panel.btnMiniGameLuckyDraw
            width: 360
            height: 400
            picture: "image://badges/diamond"
            subtitle: "Pick a lucky card"
        }
    }
}
