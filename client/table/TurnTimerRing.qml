import QtQuick
import Velmora

// The turn-timer ring: an arc filled clockwise from the top by the widget's fill amount, in its
// colour.
Canvas {
    id: root
    property ImageWidget widget: null

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    readonly property real fill: widget ? widget.fillAmount : 0
    readonly property color ringColor: widget ? widget.color : "white"
    onFillChanged: requestPaint()
    onRingColorChanged: requestPaint()
    onVisibleChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const r = Math.min(width, height) / 2 - 7;
        ctx.lineWidth = 12;
        ctx.strokeStyle = Qt.rgba(0, 0, 0, 0.45);
        ctx.beginPath();
        ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI);
        ctx.stroke();
        ctx.strokeStyle = ringColor;
        ctx.beginPath();
        ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * fill);
        ctx.stroke();
    }
}
