import QtQuick
import Velmora

// A bet chip flying between a seat and the pot (TemplateStore.betChipTemplate): the chip picture
// the spawner gives (StockPictures::ChipSprite) with the amount label beneath.
UiNode {
    id: root
    required property FlyingObject flying

    widget: flying.node
    width: flying.size.width
    height: flying.size.height

    Image {
        anchors.fill: parent
        source: root.flying.picture.length > 0 ? root.flying.picture : "image://chips/100"
        sourceSize: Qt.size(width * 2, height * 2)
    }

    Rectangle {
        visible: root.flying.label.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: 2
        width: amount.implicitWidth + 14
        height: amount.implicitHeight + 4
        radius: height / 2
        color: "#CC1B1B22"
        border.color: "#E8B94A"
        Text {
            id: amount
            anchors.centerIn: parent
            text: root.flying.label
            color: "#FFE38C"
            font.pixelSize: 18
            font.bold: true
        }
    }
}
