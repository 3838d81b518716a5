import QtQuick
import Velmora

// A small heap of chips flying to a balance in the mini games and bonuses
// (TemplateStore.flyingChipsTemplate).
UiNode {
    id: root
    required property FlyingObject flying

    widget: flying.node
    width: flying.size.width
    height: flying.size.height

    Repeater {
        model: [{ "value": 10000, "dx": -0.2, "dy": 0.12 }, { "value": 1000, "dx": 0.17, "dy": 0.14 },
                { "value": 100000, "dx": 0, "dy": -0.12 }]
        Image {
            required property var modelData
            width: parent.width * 0.62
            height: width
            x: (parent.width - width) / 2 + modelData.dx * parent.width
            y: (parent.height - height) / 2 + modelData.dy * parent.height
            source: "image://chips/" + modelData.value
            sourceSize: Qt.size(width * 2, height * 2)
        }
    }
}
