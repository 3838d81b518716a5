import QtQuick
import Velmora

// The lobby's top bar: the player's picture, name and level; chips and diamonds; notifications
// and settings.
Rectangle {
    id: root
    required property LobbyPanel panel

    height: 170
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.woodLight }
        GradientStop { position: 1; color: Theme.woodDark }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 5
        color: Theme.gold
    }

    // Picture, name and level.
    Item {
        id: profile
        objectName: root.panel.btnPlayerProfile.path
        property ButtonWidget widget: root.panel.btnPlayerProfile
        anchors.left: parent.left
        anchors.leftMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        width: 560
        height: 136

        Rectangle {
            id: frame
            width: 136
            height: 136
            radius: 24
            color: Theme.navyDeep
            border.width: Theme.border
            border.color: Theme.gold
            UiImage {
                widget: root.panel.imgProfilePicture
                anchors.fill: parent
                anchors.margins: 8
                fillMode: Image.PreserveAspectCrop
            }
        }
        UiText {
            widget: root.panel.txtPlayerName
            anchors.left: frame.right
            anchors.leftMargin: 20
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 6
            height: 56
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 40
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        UiText {
            id: level
            widget: root.panel.txtXPLevelValue
            anchors.left: frame.right
            anchors.leftMargin: 20
            anchors.top: parent.top
            anchors.topMargin: 66
            width: 220
            height: 34
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 28
            color: Theme.goldLight
            wrapMode: Text.NoWrap
        }
        Rectangle {
            anchors.left: frame.right
            anchors.leftMargin: 20
            anchors.top: level.bottom
            anchors.topMargin: 8
            width: 300
            height: 22
            radius: 11
            color: Theme.navyDeep
            border.width: 2
            border.color: Theme.goldDark
            UiImage {
                widget: root.panel.imgLevelProgressbar
                anchors.fill: parent
                anchors.margins: 4
                radius: 7
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.panel.btnPlayerProfile.tap()
        }
    }

    Row {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 80
        spacing: 30
        LobbyBalance { value: root.panel.txtChipsValue; picture: "image://chips/1000"; store: root.panel.btnChipStore }
        LobbyBalance { value: root.panel.txtDiamondValue; picture: "image://badges/diamond"; width: 280; store: root.panel.btnDiamondStore }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        LobbyIconButton {
            widget: root.panel.btnOpenNotificationPanel
            glyph: "🔔"
            face: Theme.blue
            LobbyBadge {
                node: root.panel.notificationBadge
                counter: root.panel.txtNotificationCounter
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.top: parent.top
                anchors.topMargin: -6
            }
        }
        LobbyIconButton { widget: root.panel.btnSetting; glyph: "⚙"; face: Theme.navyLight }
    }
}
