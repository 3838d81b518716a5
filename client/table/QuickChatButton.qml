import QtQuick
import Velmora

// A preset chat line; a tap sends it.
Rectangle {
    id: root
    property string text: ""
    signal tapped()

    objectName: "ChatPanel/btnSendQuickChat"
    height: 68
    radius: Theme.radiusSmall
    color: area.pressed ? Theme.navy : Theme.navyLight
    border.color: Theme.goldDark
    border.width: 2
    Text {
        anchors.fill: parent
        anchors.margins: 8
        text: root.text
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontMinimum
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.tapped() }
}
