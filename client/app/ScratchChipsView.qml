import QtQuick

// A chip won on the scratch card, flying to the balance (TemplateStore.scratchChipsTemplate), with
// a soft golden glow.
Item {
    id: root
    required property FlyingObject flying
    readonly property NodeWidget node: flying.node

    width: flying.size.width
    height: flying.size.height
    x: node.position.x - width / 2
    y: node.position.y - height / 2
    scale: node.scale
    rotation: node.rotation
    visible: node.visible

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
        source: root.flying.picture.length > 0 ? root.flying.picture : "image://chips/1000"
        sourceSize: Qt.size(width * 2, height * 2)
    }
}
