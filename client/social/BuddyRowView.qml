import QtQuick
import Velmora

// One player of the buddies list: number, picture with the online dot, name, level, chips and
// the actions that fit.
Item {
    id: root
    required property BuddyRowObject row

    property NodeWidget widget: row.objRow
    objectName: row.objRow.path
    visible: row.objRow.visible
    height: visible ? 132 : 0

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
        width: 86
        height: parent.height
        font.pixelSize: Theme.fontSmall
        color: Theme.textDim
        wrapMode: Text.NoWrap
    }
    PlayerAvatar {
        id: avatar
        picture: root.row.imgProfilePicture
        statusDot: root.row.imgStatusOnline
        anchors.left: serial.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 340
        UiText {
            widget: root.row.txtPlayerName
            width: parent.width
            height: 56
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        UiText {
            widget: root.row.txtPlayerLevel
            width: parent.width
            height: 44
            font.pixelSize: Theme.fontSmall
            color: Theme.textDim
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
        }
    }
    UiText {
        widget: root.row.txtPlayerChips
        x: 580
        width: 200
        height: parent.height
        color: Theme.goldLight
        font.bold: true
        wrapMode: Text.NoWrap
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        UiButton { widget: root.row.btnRemoveButton; look: "red"; width: 170; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row.btnSendChipsButton; look: "gold"; width: 190; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row.btnChat; look: "blue"; width: 150; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row.btnJoin; look: "green"; width: 150; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row.btnUnblock; look: "blue"; width: 190; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row.btnAddBuddy; look: "green"; width: 210; height: 80; fontSize: Theme.fontSmall }
    }
}
