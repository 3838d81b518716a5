import QtQuick
import Velmora

// One player of the buddies list: number, picture with the online dot, name, level, chips and
// the actions that fit.
Item {
    id: root
    required property BuddyRowObject row

    // The row object goes before its delegate when the list is rebuilt: nothing is read from it then.
    property NodeWidget widget: row?.objRow ?? null
    objectName: widget?.path ?? ""
    visible: widget?.visible ?? false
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
        widget: root.row?.txtSerialNumber ?? null
        x: 12
        width: 86
        height: parent.height
        font.pixelSize: Theme.fontSmall
        color: Theme.textDim
        wrapMode: Text.NoWrap
    }
    PlayerAvatar {
        id: avatar
        picture: root.row?.imgProfilePicture ?? null
        statusDot: root.row?.imgStatusOnline ?? null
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
            widget: root.row?.txtPlayerName ?? null
            width: parent.width
            height: 56
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        UiText {
            widget: root.row?.txtPlayerLevel ?? null
            width: parent.width
            height: 44
            font.pixelSize: Theme.fontSmall
            color: Theme.textDim
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
        }
    }
    UiText {
        widget: root.row?.txtPlayerChips ?? null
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
        UiButton { widget: root.row?.btnRemoveButton ?? null; look: "red"; width: 170; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row?.btnSendChipsButton ?? null; look: "gold"; width: 190; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row?.btnChat ?? null; look: "blue"; width: 150; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row?.btnJoin ?? null; look: "green"; width: 150; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row?.btnUnblock ?? null; look: "blue"; width: 190; height: 80; fontSize: Theme.fontSmall }
        UiButton { widget: root.row?.btnAddBuddy ?? null; look: "green"; width: 210; height: 80; fontSize: Theme.fontSmall }
    }
}
