import QtQuick
import Velmora

// One player of a leaderboard list: number, picture with the online dot, name, level, chips.
Item {
    id: root
    required property LeaderBoardBuddyRowObject row

    property NodeWidget widget: row.objRow
    objectName: row.objRow.path
    visible: row.objRow.visible
    height: visible ? 118 : 0

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.navy
        border.width: 2
        border.color: Theme.goldDark
    }
    UiText {
        id: serial
        widget: root.row.txtSerialNumber
        x: 12
        width: 100
        height: parent.height
        font.pixelSize: Theme.fontSmall
        font.bold: true
        color: Theme.goldLight
        wrapMode: Text.NoWrap
    }
    PlayerAvatar {
        id: avatar
        width: 90
        height: 90
        picture: root.row.imgProfilePicture
        statusDot: root.row.imgStatusOnline
        anchors.left: serial.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 20
        anchors.right: chips.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        UiText {
            widget: root.row.txtPlayerName
            width: parent.width
            height: 52
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        UiText {
            widget: root.row.txtPlayerLevel
            width: parent.width
            height: 40
            font.pixelSize: Theme.fontSmall
            color: Theme.textDim
            horizontalAlignment: Text.AlignLeft
        }
    }
    UiText {
        id: chips
        widget: root.row.txtPlayerChips
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        height: 56
        font.bold: true
        color: Theme.goldLight
        horizontalAlignment: Text.AlignRight
    }
}
