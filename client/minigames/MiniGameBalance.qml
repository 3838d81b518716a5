import QtQuick
import Velmora

// A balance pill of a mini game: its icon, centred on `iconCentre` (a canvas place chips fly to),
// and the amount.
Rectangle {
    id: root
    property TextWidget value: null
    property string picture: ""
    property point iconCentre: Qt.point(0, 0)

    x: iconCentre.x - 50
    y: iconCentre.y - height / 2
    width: 380
    height: 80
    radius: height / 2
    color: Theme.navyDeep
    border.width: 3
    border.color: Theme.goldDark

    Image {
        id: icon
        x: 50 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 66
        height: 66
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
        font.pixelSize: 38
        font.bold: true
        color: Theme.goldLight
        wrapMode: Text.NoWrap
    }
}
