import QtQuick
import Velmora

// The winner's crown above the seat.
Canvas {
    id: root
    property ImageWidget widget: null

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const w = width, h = height;
        ctx.fillStyle = "#ffd34d";
        ctx.strokeStyle = "#8a5a10";
        ctx.lineWidth = 3;
        ctx.beginPath();
        ctx.moveTo(w * 0.08, h * 0.92);
        ctx.lineTo(w * 0.02, h * 0.25);
        ctx.lineTo(w * 0.3, h * 0.55);
        ctx.lineTo(w * 0.5, h * 0.05);
        ctx.lineTo(w * 0.7, h * 0.55);
        ctx.lineTo(w * 0.98, h * 0.25);
        ctx.lineTo(w * 0.92, h * 0.92);
        ctx.closePath();
        ctx.fill();
        ctx.stroke();
    }
}
