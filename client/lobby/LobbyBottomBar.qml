import QtQuick
import Velmora

// The lobby's bottom bar: social, rewards and store.
Rectangle {
    id: root
    required property LobbyPanel panel

    height: 170
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.woodDark }
        GradientStop { position: 1; color: Theme.wood }
    }
    Rectangle {
        width: parent.width
        height: 5
        color: Theme.gold
    }

    Row {
        anchors.centerIn: parent
        spacing: 40
        LobbyIconButton {
            widget: root.panel.btnBuddies
            glyph: "👥"
            face: Theme.green
            LobbyBadge {
                node: root.panel.onlinePlayerBadge
                counter: root.panel.txtOnlinePlayerCounter
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.top: parent.top
                anchors.topMargin: -6
            }
        }
        LobbyIconButton { widget: root.panel.btnLeaderboard; glyph: "🏆"; face: Theme.goldDark }
        LobbyIconButton { widget: root.panel.btnMiniGame; picture: "image://cards/AS"; face: Theme.red }
        LobbyIconButton { widget: root.panel.btnDailyBonus; glyph: "🎁"; face: "#8e44ad" }
        LobbyIconButton { widget: root.panel.btnFreeChips; picture: "image://chips/100"; face: Theme.green }
        LobbyIconButton { widget: root.panel.btnSpecialOffer; glyph: "★"; face: Theme.red }
        LobbyIconButton { widget: root.panel.btnFlashSale; glyph: "⚡"; face: "#d35400" }
        LobbyIconButton { widget: root.panel.btnLikeButton; glyph: "👍"; face: Theme.blue }
    }
}
