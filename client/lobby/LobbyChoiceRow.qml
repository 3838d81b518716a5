import QtQuick
import Velmora

// One choice of the private-table panel: its name and a group of toggles.
Item {
    id: root
    property string title: ""
    default property alias toggles: choices.data

    width: 1200
    height: 84

    Text {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 360
        text: root.title
        color: Theme.goldLight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontMinimum
    }
    Row {
        id: choices
        anchors.left: parent.left
        anchors.leftMargin: 400
        anchors.verticalCenter: parent.verticalCenter
        spacing: 40
    }
}
