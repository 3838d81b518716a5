import QtQuick
import Velmora

// One place of a podium: its number on a step, the player's picture, name and chips, and the
// place's prize when given.
Item {
    id: root
    required property LeaderBoardBuddyRowObject entry
    property int place: 1
    property TextWidget prize: null
    property real stepHeight: 120

    width: 300
    height: 430

    Column {
        anchors.bottom: step.top
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        spacing: 6
        property NodeWidget widget: root.entry.objRow
        objectName: root.entry.objRow.path
        visible: root.entry.objRow.visible

        PlayerAvatar {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.place === 1 ? 170 : 140
            height: width
            picture: root.entry.imgProfilePicture
        }
        // A long name takes two lines rather than shrinking out of reach of a small window.
        UiText {
            widget: root.entry.txtPlayerName
            width: parent.width
            height: 76
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        UiText {
            widget: root.entry.txtPlayerChips
            width: parent.width
            height: 40
            font.pixelSize: Theme.fontSmall
            color: Theme.goldLight
        }
    }
    Rectangle {
        id: step
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.stepHeight
        radius: Theme.radiusSmall
        gradient: Gradient {
            GradientStop { position: 0; color: root.place === 1 ? Theme.goldLight : (root.place === 2 ? "#e3e6ee" : "#e0a36a") }
            GradientStop { position: 1; color: root.place === 1 ? Theme.goldDark : (root.place === 2 ? "#8d94a6" : "#8a5426") }
        }
        Text {
            anchors.top: parent.top
            anchors.topMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.place
            color: Theme.textDark
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
        }
        UiText {
            widget: root.prize
            visible: root.prize !== null
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 20
            height: 40
            font.pixelSize: Theme.fontSmall
            font.bold: true
            color: Theme.textDark
        }
    }
}
