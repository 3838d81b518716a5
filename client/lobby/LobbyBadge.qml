import QtQuick
import Velmora

// A red counter badge on a button's corner: shown by its node, the number from its text.
Rectangle {
    id: root
    property NodeWidget node: null
    property TextWidget counter: null

    objectName: node ? node.path : ""
    visible: node ? node.visible : false
    width: Math.max(52, label.implicitWidth + 24)
    height: 52
    radius: height / 2
    color: Theme.red
    border.width: 3
    border.color: Theme.text

    UiText {
        id: label
        widget: root.counter
        anchors.centerIn: parent
        height: parent.height
        font.pixelSize: 30
        font.bold: true
        wrapMode: Text.NoWrap
    }
}
