import QtQuick
import Velmora

// The fields both profiles show: picture, name, id, level with its XP bar on the left; the
// balances and the statistics on the right, with the best hand's cards under them.
Item {
    id: root
    required property ProfilePanelBase panel
    // Under the picture: the own profile's edit button.
    default property alias underPicture: pictureExtras.data

    Column {
        id: left
        anchors.left: parent.left
        anchors.top: parent.top
        width: 420
        spacing: 14

        PlayerAvatar {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 240
            picture: root.panel.imgProfilePicture
        }
        Item {
            id: pictureExtras
            width: parent.width
            height: childrenRect.height
        }
        UiText { widget: root.panel.txtName; width: parent.width; height: 60; font.pixelSize: Theme.fontLarge; font.bold: true; color: Theme.goldLight }
        UiText { widget: root.panel.txtUserId; width: parent.width; height: 44; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
        UiText { widget: root.panel.txtLevel; width: parent.width; height: 44; font.pixelSize: Theme.fontSmall; font.bold: true }
        Rectangle {
            width: parent.width - 40
            height: 30
            anchors.horizontalCenter: parent.horizontalCenter
            radius: 15
            color: Theme.navyDeep
            border.width: 2
            border.color: Theme.goldDark
            UiImage {
                widget: root.panel.imgXPLevelProgressbar
                anchors.fill: parent
                anchors.margins: 5
                radius: 10
            }
        }
    }

    Grid {
        id: stats
        anchors.left: left.right
        anchors.leftMargin: 40
        anchors.right: parent.right
        anchors.top: parent.top
        columns: 2
        rowSpacing: 12
        columnSpacing: 20

        Repeater {
            model: [
                { label: "Chips", field: root.panel.txtChips },
                { label: "Diamonds", field: root.panel.txtDiamonds },
                { label: "Games Played", field: root.panel.txtGamesPlayed },
                { label: "Games Won", field: root.panel.txtGamesWon },
                { label: "Biggest Win", field: root.panel.txtBiggestChipsWon },
                { label: "Highest Win", field: root.panel.txtHighestChipsWon }
            ]
            delegate: Rectangle {
                required property var modelData
                width: (stats.width - stats.columnSpacing) / 2
                height: 100
                radius: Theme.radiusSmall
                color: Theme.navyDeep
                border.width: 2
                border.color: Theme.goldDark
                Text {
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData.label
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall - 4
                }
                UiText {
                    widget: modelData.field
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 20
                    height: 50
                    font.bold: true
                    color: Theme.goldLight
                }
            }
        }
    }

    UiText {
        id: friends
        widget: root.panel.txtFriends
        anchors.top: stats.bottom
        anchors.topMargin: 14
        anchors.left: stats.left
        width: 400
        height: 44
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Theme.fontSmall
    }

    Text {
        id: bestHandTitle
        anchors.top: friends.bottom
        anchors.topMargin: 10
        anchors.left: stats.left
        text: "Best Hand"
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Row {
        anchors.top: bestHandTitle.bottom
        anchors.topMargin: 8
        anchors.left: stats.left
        spacing: 14
        Repeater {
            model: root.panel.imgBestHands
            delegate: UiImage {
                required property ImageWidget modelData
                widget: modelData
                width: 104
                height: 148
            }
        }
    }
}
