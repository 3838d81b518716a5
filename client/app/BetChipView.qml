import QtQuick

// A bet chip flying between a seat and the pot: a chip picture with its amount beneath, placed by
// its node state (centre position, scale, rotation on the design canvas).
Item {
    id: root
    property NodeWidget node
    property string label
    property int chipValue: 100

    width: 64
    height: 64
    x: node ? node.position.x - width / 2 : 0
    y: node ? node.position.y - height / 2 : 0
    scale: node ? node.scale : 1
    rotation: node ? node.rotation : 0
    visible: node ? node.visible : true

    Image {
        anchors.fill: parent
        source: "image://chips/" + root.chipValue
        sourceSize: Qt.size(width, height)
    }

    Rectangle {
        visible: root.label.length > 0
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
            text: root.label
            color: "#FFE38C"
            font.pixelSize: 18
            font.bold: true
        }
    }
}
