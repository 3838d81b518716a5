import QtQuick
import Velmora

// A chip won on the scratch card, flying to the balance (TemplateStore.scratchChipsTemplate), with
// a soft golden glow.
UiNode {
    id: root
    required property FlyingObject flying

    widget: flying.node
    width: flying.size.width
    height: flying.size.height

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
