import QtQuick
import Velmora

// The small spinner shown at the centre of a picture while it downloads
// (TemplateStore.pictureLoaderTemplate).
UiNode {
    id: root
    required property FlyingObject flying

    widget: flying.node
    width: flying.size.width
    height: flying.size.height

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#80000000"
    }

    Item {
        id: dots
        anchors.fill: parent
        anchors.margins: parent.width / 8

        Repeater {
            model: 8
            Rectangle {
                required property int index
                readonly property real angle: index * Math.PI / 4
                width: parent.width / 5
                height: width
                radius: width / 2
                color: "#E8B94A"
                opacity: 0.25 + 0.75 * index / 7
                x: parent.width / 2 + Math.cos(angle) * (parent.width - width) / 2 - width / 2
                y: parent.height / 2 + Math.sin(angle) * (parent.height - height) / 2 - height / 2
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
