import QtQuick

// A small heap of chips flying to a balance (mini games, bonuses), placed by its node state.
Item {
    id: root
    property NodeWidget node

    width: 72
    height: 72
    x: node ? node.position.x - width / 2 : 0
    y: node ? node.position.y - height / 2 : 0
    scale: node ? node.scale : 1
    rotation: node ? node.rotation : 0
    visible: node ? node.visible : true

    Repeater {
        model: [{ "value": 10000, "dx": -14, "dy": 8 }, { "value": 1000, "dx": 12, "dy": 10 }, { "value": 100000, "dx": 0, "dy": -8 }]
        Image {
            required property var modelData
            width: 44
            height: 44
            x: (root.width - width) / 2 + modelData.dx
            y: (root.height - height) / 2 + modelData.dy
            source: "image://chips/" + modelData.value
            sourceSize: Qt.size(width, height)
        }
    }
}
