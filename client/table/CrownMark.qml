import QtQuick
import QtQuick.Shapes
import Velmora

// The winner's crown above the seat.
Shape {
    id: root
    property ImageWidget widget: null

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false

    ShapePath {
        fillColor: "#ffd34d"
        strokeColor: "#8a5a10"
        strokeWidth: 3
        joinStyle: ShapePath.RoundJoin
        startX: root.width * 0.08
        startY: root.height * 0.92
        PathLine { x: root.width * 0.02; y: root.height * 0.25 }
        PathLine { x: root.width * 0.3; y: root.height * 0.55 }
        PathLine { x: root.width * 0.5; y: root.height * 0.05 }
        PathLine { x: root.width * 0.7; y: root.height * 0.55 }
        PathLine { x: root.width * 0.98; y: root.height * 0.25 }
        PathLine { x: root.width * 0.92; y: root.height * 0.92 }
        PathLine { x: root.width * 0.08; y: root.height * 0.92 }
    }
}
