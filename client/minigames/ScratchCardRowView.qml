import QtQuick
import Velmora

// One scratch card: the prize face (the amount with a chip, or "Better luck next time") under a
// silver cover. The cover is painted with the card's scratch marks cut out of it, so each mark
// shows the face beneath where the pointer passed; strokes and taps go to the card.
Item {
    id: root
    property ScratchCardRowObject card: null
    // The row as one unit of the view tests' overlap check.
    objectName: "ScratchCardRowObject"

    x: card.position.x - width / 2
    y: card.position.y - height / 2
    width: card.cardSize.width
    height: card.cardSize.height

    Rectangle {
        anchors.fill: parent
        anchors.margins: -8
        radius: 30
        color: "#66000000"
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: 24
        border.width: Theme.border
        border.color: Theme.goldDark
        gradient: Gradient {
            GradientStop { position: 0; color: "#fff1c2" }
            GradientStop { position: 1; color: "#f0c75e" }
        }
        UiImage {
            widget: root.card.imgChipsIcon
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            width: 150
            height: 150
        }
        UiText {
            widget: root.card.txtChips
            anchors.horizontalCenter: parent.horizontalCenter
            y: 270
            width: parent.width - 40
            height: 90
            font.pixelSize: 64
            font.bold: true
            color: Theme.textDark
            wrapMode: Text.NoWrap
        }
        UiText {
            widget: root.card.txtBetterLuck
            anchors.centerIn: parent
            width: parent.width - 40
            height: 200
            font.pixelSize: 52
            font.bold: true
            color: Theme.redDark
        }
    }

    Canvas {
        id: cover
        objectName: root.card.spriteRendererCard.path
        visible: root.card.spriteRendererCard.visible
        anchors.fill: parent
        renderStrategy: Canvas.Immediate

        property var marks: root.card.marks
        onMarksChanged: requestPaint()
        onVisibleChanged: if (visible) requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.globalCompositeOperation = "source-over"
            const r = 24
            ctx.beginPath()
            ctx.moveTo(r, 0)
            ctx.arcTo(width, 0, width, height, r)
            ctx.arcTo(width, height, 0, height, r)
            ctx.arcTo(0, height, 0, 0, r)
            ctx.arcTo(0, 0, width, 0, r)
            ctx.closePath()
            const silver = ctx.createLinearGradient(0, 0, width, height)
            silver.addColorStop(0, "#e3e7ee")
            silver.addColorStop(0.5, "#a9b1bf")
            silver.addColorStop(1, "#d5dae3")
            ctx.fillStyle = silver
            ctx.fill()
            ctx.strokeStyle = "#9c6c1c"
            ctx.lineWidth = 4
            ctx.stroke()
            ctx.fillStyle = "#7d8594"
            ctx.font = "bold 40px 'Noto Sans'"
            ctx.textAlign = "center"
            ctx.fillText("SCRATCH", width / 2, height * 0.62)
            ctx.fillText("HERE", width / 2, height * 0.62 + 50)
            ctx.globalCompositeOperation = "destination-out"
            ctx.fillStyle = "#000000"
            for (let i = 0; i < marks.length; ++i) {
                ctx.beginPath()
                ctx.arc(marks[i].x, marks[i].y, root.card.markRadius, 0, 2 * Math.PI)
                ctx.fill()
            }
        }
    }
    UiImage {
        widget: root.card.imgCard
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 110
        height: 110
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: false
        preventStealing: true
        onPressed: (mouse) => root.card.OnBeginDrag(Qt.point(mouse.x, mouse.y))
        onPositionChanged: (mouse) => root.card.OnDrag(Qt.point(mouse.x, mouse.y))
        onExited: root.card.OnPointerExit()
        onReleased: root.card.OnPointerUp()
        onCanceled: root.card.OnPointerExit()
    }
}
