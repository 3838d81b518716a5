import QtQuick

// A chip revealed on the scratch card, flying to the balance, placed by its node state.
Item {
    id: root
    property NodeWidget node
    property int chipValue: 1000

    width: 56
    height: 56
    x: node ? node.position.x - width / 2 : 0
    y: node ? node.position.y - height / 2 : 0
    scale: node ? node.scale : 1
    rotation: node ? node.rotation : 0
    visible: node ? node.visible : true

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 1.3
        height: width
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#66FFE38C" }
            GradientStop { position: 1.0; color: "#00FFE38C" }
        }
    }
    Image {
        anchors.fill: parent
        source: "image://chips/" + root.chipValue
        sourceSize: Qt.size(width, height)
    }
}
