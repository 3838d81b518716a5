import QtQuick
import Velmora

// One notification: picture, name, what happened and when, and its answers.
Item {
    id: root
    required property BuddyNotificationRowObject row

    property NodeWidget widget: row.objRow
    objectName: row.objRow.path
    visible: row.objRow.visible
    height: visible ? 140 : 0

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.navy
        border.width: 2
        border.color: Theme.goldDark
    }
    PlayerAvatar {
        id: avatar
        picture: root.row.imgProfilePicture
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 20
        anchors.right: buttons.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        UiText {
            widget: root.row.txtName
            width: parent.width
            height: 48
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        UiText {
            widget: root.row.txtMessage
            width: parent.width
            height: 44
            font.pixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        UiText {
            widget: root.row.txtTime
            width: parent.width
            height: 34
            font.pixelSize: Theme.fontMinimum + 4
            color: Theme.textDim
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        UiButton { widget: root.row.btnRead; look: "blue"; width: 160; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row.btnAccept; look: "green"; width: 170; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row.btnJoinTable; look: "green"; width: 200; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row.btnReply; look: "blue"; width: 160; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row.btnBlockUser; look: "red"; width: 150; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row.btnDecline; look: "plain"; width: 170; height: 80; fontSize: Theme.fontSmall }
    }
}
