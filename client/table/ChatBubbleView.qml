import QtQuick
import Velmora

// A seat's chat bubble, drawn on the table layer above the seats: it appears with each new line
// and fades out after about five seconds.
Rectangle {
    id: root
    required property TeenPattiPlayer seat
    required property int slotCount
    required property int slot
    readonly property rect place: TableLayout.chatBubbleRect(slotCount, slot, Qt.size(width, height))

    property ImageWidget widget: seat.chatBubble
    objectName: widget.path
    visible: seat.shown && widget.visible
    width: Math.min(380, Math.max(120, message.implicitWidth + 36))
    height: message.implicitHeight + 28
    x: place.x
    y: place.y
    radius: 22
    color: widget.color
    border.color: Qt.rgba(0, 0, 0, 0.3)
    border.width: 2

    onVisibleChanged: if (visible) appearance.restart()
    Connections {
        target: root.seat.txtChatMessage
        function onTextChanged() { appearance.restart() }
    }

    SequentialAnimation {
        id: appearance
        PropertyAction { target: root; property: "opacity"; value: 1 }
        PauseAnimation { duration: 5000 }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 600 }
    }

    UiText {
        id: message
        widget: root.seat.txtChatMessage
        width: Math.min(implicitWidth, 344)
        anchors.centerIn: parent
        fontSizeMode: Text.FixedSize
        font.pixelSize: 26
        wrapMode: Text.WordWrap
    }
}
