import QtQuick
import Velmora

// A dealt card in flight (CardManager.cardTemplate): the back unless the spawner gives a face
// ("image://cards/AS"). Painted at twice its shown size, so it stays crisp while it scales.
UiNode {
    id: root
    required property FlyingObject flying

    widget: flying.node
    width: flying.size.width
    height: flying.size.height

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.leftMargin: 2
        radius: width * 0.07
        color: "#55000000"
    }
    Image {
        anchors.fill: parent
        source: root.flying.picture.length > 0 ? root.flying.picture : "image://cards/back"
        sourceSize: Qt.size(width * 2, height * 2)
        smooth: true
        mipmap: true
    }
}
