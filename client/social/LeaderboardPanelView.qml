import QtQuick
import Velmora

// The leaderboard: Friends and Global with a podium and the list, the weekly contest with its
// podium, prizes and the own rank.
DialogFrame {
    id: root
    required property LeaderboardPanel panel

    cardWidth: 1760
    cardHeight: 1020

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Leaderboard"
        closeButton: root.panel.btnClose
    }

    Row {
        id: tabs
        anchors.top: title.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: 40
        spacing: 16
        SocialTab { widget: root.panel.btnFriends; highlight: root.panel.imgFriendsSelected; width: 260 }
        SocialTab { widget: root.panel.btnGlobal; highlight: root.panel.imgGlobalSelected; width: 260 }
        SocialTab { widget: root.panel.btnWeeklyContest; highlight: root.panel.imgWeeklyContestSelected; width: 360 }
    }

    Item {
        id: normal
        property NodeWidget widget: root.panel.panelNormalPanel
        objectName: widget.path
        visible: widget.visible
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 40
        anchors.topMargin: 20

        Row {
            id: podium
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            spacing: 10
            LeaderboardPodiumPlace { entry: root.panel.rank2PlayerObject; place: 2; width: 240; stepHeight: 100 }
            LeaderboardPodiumPlace { entry: root.panel.rank1PlayerObject; place: 1; width: 240; stepHeight: 150 }
            LeaderboardPodiumPlace { entry: root.panel.rank3PlayerObject; place: 3; width: 240; stepHeight: 70 }
        }

        ListView {
            id: list
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: podium.right
            anchors.leftMargin: 30
            anchors.right: parent.right
            clip: true
            spacing: 10
            model: root.panel.buddyList
            delegate: LeaderboardRowView { width: ListView.view.width }
            Connections {
                target: root.panel.buddyList
                function onScrollToTopRequested() { list.positionViewAtBeginning() }
            }
        }
        UiText {
            widget: root.panel.txtNoDataAvailable
            anchors.centerIn: parent
            width: parent.width
            height: 80
            color: Theme.textDim
        }
    }

    Item {
        id: weekly
        property NodeWidget widget: root.panel.panelWeeklyContestPanel
        objectName: widget.path
        visible: widget.visible
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 40
        anchors.topMargin: 20

        Row {
            id: weeks
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            SocialTab { widget: root.panel.btnCurrentWeek; highlight: root.panel.imgCurrentWeekSelected; width: 300; height: 72 }
            SocialTab { widget: root.panel.btnLastWeek; highlight: root.panel.imgLastWeekSelected; width: 300; height: 72 }
        }

        Row {
            id: weeklyPodium
            anchors.top: weeks.bottom
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            LeaderboardPodiumPlace { entry: root.panel.weeklyRank2PlayerObject; place: 2; prize: root.panel.txtPosition2WinChips; width: 300; height: 460; stepHeight: 150 }
            LeaderboardPodiumPlace { entry: root.panel.weeklyRank1PlayerObject; place: 1; prize: root.panel.txtPosition1WinChips; width: 300; height: 460; stepHeight: 190 }
            LeaderboardPodiumPlace { entry: root.panel.weeklyRank3PlayerObject; place: 3; prize: root.panel.txtPosition3WinChips; width: 300; height: 460; stepHeight: 120 }
        }

        UiText {
            widget: root.panel.txtWeeklyLeaderboardDataNotAvailable
            anchors.centerIn: weeklyPodium
            anchors.verticalCenterOffset: -100
            width: parent.width
            height: 80
            color: Theme.textDim
        }

        Rectangle {
            property NodeWidget widget: root.panel.panelOwnPlayer
            objectName: widget.path
            visible: widget.visible
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1100
            height: 120
            radius: Theme.radiusSmall
            color: Theme.navy
            border.width: 3
            border.color: Theme.gold

            UiText {
                id: ownRank
                widget: root.panel.txtOwnRank
                x: 20
                width: 140
                height: parent.height
                font.bold: true
                color: Theme.goldLight
                wrapMode: Text.NoWrap
            }
            PlayerAvatar {
                id: ownPicture
                width: 92
                height: 92
                picture: root.panel.imgOwnProfilePicture
                anchors.left: ownRank.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
            }
            UiText {
                widget: root.panel.txtOwnName
                anchors.left: ownPicture.right
                anchors.leftMargin: 24
                anchors.right: ownChips.left
                anchors.rightMargin: 12
                height: parent.height
                font.bold: true
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            UiText {
                id: ownChips
                widget: root.panel.txtOwnChips
                anchors.right: parent.right
                anchors.rightMargin: 30
                width: 260
                height: parent.height
                font.bold: true
                color: Theme.goldLight
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
