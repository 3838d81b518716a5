import QtQuick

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

    Canvas {
        anchors.fill: parent
        anchors.margins: parent.width / 8
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = width / 8
            ctx.lineCap = "round"
            ctx.strokeStyle = "#E8B94A"
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2 - ctx.lineWidth, 0, Math.PI * 1.5)
            ctx.stroke()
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
