import QtQuick
import Velmora

// One buddy to invite: picture with the online dot, name, the check box.
Item {
    id: root
    required property InviteBuddyRowObject row

    property NodeWidget widget: row.objRow
    objectName: row.objRow.path
    visible: row.objRow.visible
    height: visible ? 124 : 0

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.navy
        border.width: 2
        border.color: root.row.toggleSelect.checked ? Theme.goldLight : Theme.goldDark
    }
    PlayerAvatar {
        id: avatar
        picture: root.row.imgProfilePicture
        statusDot: root.row.imgStatusOnline
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
    }
    UiText {
        widget: root.row.txtPlayerName
        anchors.left: avatar.right
        anchors.leftMargin: 24
        anchors.right: check.left
        anchors.rightMargin: 24
        height: parent.height
        font.bold: true
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Rectangle {
        id: check
        property ToggleWidget widget: root.row.toggleSelect
        objectName: widget.path
        visible: widget.visible
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        radius: 12
        color: widget.checked ? Theme.green : Theme.navyDeep
        border.width: Theme.border
        border.color: widget.checked ? Theme.goldLight : Theme.goldDark
        Text {
            anchors.centerIn: parent
            visible: check.widget.checked
            text: "✓"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            onClicked: check.widget.tap()
        }
    }
}
