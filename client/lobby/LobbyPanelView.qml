import QtQuick
import Velmora

// The lobby: top bar, quick play and the table choices on the felt, the bottom bar, and the
// mini-games chooser over it.
Item {
    id: root
    required property LobbyPanel panel

    anchors.fill: parent

    WindowFill {
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.feltLight }
            GradientStop { position: 1; color: Theme.feltDark }
        }
    }

    // The bars follow the window's edges; the tiles between them stay on the canvas.
    SafeFrame {
        id: safe
    }

    LobbyTopBar {
        id: top
        panel: root.panel
        x: safe.x
        y: safe.y
        width: safe.width
    }

    UiButton {
        widget: root.panel.free1crChips
        look: "green"
        y: top.height + 18
        anchors.horizontalCenter: parent.horizontalCenter
        width: 620
        height: 76
        fontSize: Theme.fontSmall
    }

    Item {
        id: tables
        y: top.height + 110
        height: parent.height - y - bottom.height - 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1760

        LobbyTile {
            id: quick
            widget: root.panel.btnQuickPlay
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 620
            picture: "image://logos/normal"
            subtitle: "Join a table at once"
            titleSize: Theme.fontTitle
            faceTop: "#f2c35a"
            faceBottom: "#a3661a"
            titleColor: Theme.textDark
            subtitleColor: "#4a2c0a"
        }

        Grid {
            anchors.left: quick.right
            anchors.leftMargin: 40
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            columns: 2
            spacing: 30
            readonly property real tileWidth: (width - spacing) / 2
            readonly property real tileHeight: (height - spacing) / 2

            LobbyTile {
                widget: root.panel.btnPlayOnTable
                width: parent.tileWidth
                height: parent.tileHeight
                picture: "image://logos/blind"
                subtitle: "Pick a running table"
            }
            LobbyTile {
                widget: root.panel.btnNoLimitTable
                width: parent.tileWidth
                height: parent.tileHeight
                picture: "image://logos/nolimit"
                subtitle: "No pot limit"
            }
            LobbyTile {
                widget: root.panel.btnCreatePrivateTable
                width: parent.tileWidth
                height: parent.tileHeight
                picture: "image://logos/private"
                subtitle: "Your own table and rules"
            }
            LobbyTile {
                widget: root.panel.btnPlayHukum
                width: parent.tileWidth
                height: parent.tileHeight
                picture: "image://logos/hukum"
                subtitle: "Wild cards in play"
            }
        }
    }

    LobbyBottomBar {
        id: bottom
        panel: root.panel
        x: safe.x
        y: safe.y + safe.height - height
        width: safe.width
    }

    MiniGamesPanelView {
        panel: root.panel.miniGamesPanel
        visible: root.panel.miniGamesPanel.shown
    }
}
