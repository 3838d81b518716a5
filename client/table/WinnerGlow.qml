import QtQuick
import Velmora

// The winner animation: a golden glow that pulses a few times each time it is shown, then fades.
Rectangle {
    id: root
    property NodeWidget widget: null

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    radius: width / 2
    color: "transparent"
    border.color: "#ffe08a"
    border.width: 10
    onVisibleChanged: if (visible) pulse.restart()

    SequentialAnimation {
        id: pulse
        SequentialAnimation {
            loops: 3
            ParallelAnimation {
                NumberAnimation { target: root; property: "scale"; from: 0.9; to: 1.25; duration: 500 }
                NumberAnimation { target: root; property: "opacity"; from: 1; to: 0.2; duration: 500 }
            }
        }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 300 }
    }
}
