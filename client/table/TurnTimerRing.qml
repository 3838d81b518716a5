import QtQuick
import QtQuick.Shapes
import Velmora

// The turn-timer ring: an arc filled clockwise from the top by the widget's fill amount, in its
// colour, over a dark track.
Shape {
    id: root
    property ImageWidget widget: null
    readonly property real radius: Math.min(width, height) / 2 - 7

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false

    ShapePath {
        strokeColor: Qt.rgba(0, 0, 0, 0.45)
        strokeWidth: 12
        fillColor: "transparent"
        PathAngleArc {
            centerX: root.width / 2
            centerY: root.height / 2
            radiusX: root.radius
            radiusY: root.radius
            startAngle: 0
            sweepAngle: 360
        }
    }
    ShapePath {
        strokeColor: root.widget ? root.widget.color : "white"
        strokeWidth: 12
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        PathAngleArc {
            centerX: root.width / 2
            centerY: root.height / 2
            radiusX: root.radius
            radiusY: root.radius
            startAngle: -90
            sweepAngle: 360 * (root.widget ? root.widget.fillAmount : 0)
        }
    }
}
