import QtQuick

// A small heap of chips flying to a balance in the mini games and bonuses
// (TemplateStore.flyingChipsTemplate).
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

    Repeater {
        model: [{ "value": 10000, "dx": -0.2, "dy": 0.12 }, { "value": 1000, "dx": 0.17, "dy": 0.14 },
                { "value": 100000, "dx": 0, "dy": -0.12 }]
        Image {
            required property var modelData
            width: root.width * 0.62
            height: width
            x: (root.width - width) / 2 + modelData.dx * root.width
            y: (root.height - height) / 2 + modelData.dy * root.height
            source: "image://chips/" + modelData.value
            sourceSize: Qt.size(width * 2, height * 2)
        }
    }
}
