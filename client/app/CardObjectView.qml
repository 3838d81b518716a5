import QtQuick

// A playing card on the table, placed by its node state: the back until `picture` names a face
// ("image://cards/AS"). Painted at its shown size, so it stays crisp when scaled.
Item {
    id: root
    property NodeWidget node
    property string picture: "image://cards/back"

    width: 100
    height: 140
    x: node ? node.position.x - width / 2 : 0
    y: node ? node.position.y - height / 2 : 0
    scale: node ? node.scale : 1
    rotation: node ? node.rotation : 0
    visible: node ? node.visible : true

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.leftMargin: 2
        radius: width * 0.07
        color: "#55000000"
    }
    Image {
        anchors.fill: parent
        source: root.picture
        sourceSize: Qt.size(width * 2, height * 2)
        smooth: true
        mipmap: true
    }
}
