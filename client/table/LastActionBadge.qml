import QtQuick
import Velmora

// The badge of a seat's last action: its icon and text in the action's colour. It widens for a
// long amount rather than shrinking the text.
Rectangle {
    id: root
    required property TeenPattiPlayer seat

    property NodeWidget widget: seat.lastActionBadge
    objectName: widget.path
    visible: widget.visible
    width: Math.max(216, label.implicitWidth + 64)
    radius: height / 2
    color: "#cc000000"
    border.color: Qt.rgba(1, 1, 1, 0.25)
    border.width: 2

    UiImage {
        widget: root.seat.imgLastAction
        width: 32
        height: 32
        x: 8
        anchors.verticalCenter: parent.verticalCenter
    }
    UiText {
        id: label
        widget: root.seat.txtLastAction
        x: 44
        width: parent.width - 52
        height: parent.height
        wrapMode: Text.NoWrap
        fontSizeMode: Text.FixedSize
        font.pixelSize: 24
        font.bold: true
    }
}
