import QtQuick
import Velmora

// A balance pill of the top bar: an icon and the amount.
Rectangle {
    id: root
    property TextWidget value: null
    property string picture: ""

    width: 400
    height: 84
    radius: height / 2
    color: Theme.navyDeep
    border.width: 3
    border.color: Theme.goldDark

    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 70
        height: 70
        source: root.picture
        sourceSize: Qt.size(width, height)
    }
    UiText {
        widget: root.value
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 24
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 40
        font.bold: true
        color: Theme.goldLight
        wrapMode: Text.NoWrap
    }
}
