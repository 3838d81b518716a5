import QtQuick
import Velmora

// The backdrop of the start-up screens: a felt table glowing under the room's lights, with the
// game's name on top.
Item {
    id: root
    property bool showTitle: true

    anchors.fill: parent

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.86
        height: parent.height * 0.74
        radius: height / 2
        border.width: 22
        border.color: Theme.wood
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.feltLight }
            GradientStop { position: 1; color: Theme.feltDark }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 22
            radius: height / 2
            color: "transparent"
            border.width: 4
            border.color: Theme.goldDark
        }
    }

    Column {
        visible: root.showTitle
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        spacing: 6
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "VELMORA"
            color: Theme.goldLight
            style: Text.Raised
            styleColor: Theme.goldDark
            font.family: Theme.fontFamily
            font.pixelSize: 132
            font.bold: true
            font.letterSpacing: 10
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "TEEN PATTI"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
            font.letterSpacing: 14
        }
    }
}
