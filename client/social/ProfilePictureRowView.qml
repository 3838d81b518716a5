import QtQuick
import Velmora

// One picture of the chooser: the picture, its name and its price; a tap chooses it.
Item {
    id: root
    required property ProfilePictureRowObject row

    objectName: row.btnRow.path
    width: 220
    height: 280

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: mouse.pressed ? Theme.navyLight : Theme.navy
        border.width: 2
        border.color: Theme.goldDark
    }
    PlayerAvatar {
        id: picture
        anchors.top: parent.top
        anchors.topMargin: 14
        anchors.horizontalCenter: parent.horizontalCenter
        width: 170
        height: 170
        picture: root.row.imgAvatar
    }
    UiText {
        widget: root.row.txtAvatarName
        anchors.top: picture.bottom
        anchors.topMargin: 4
        width: parent.width
        height: 44
        font.pixelSize: Theme.fontSmall
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    UiText {
        widget: root.row.txtAvatarPrice
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        width: parent.width
        height: 36
        font.pixelSize: Theme.fontSmall - 4
        color: Theme.goldLight
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: root.row.btnRow.tap()
    }
}
