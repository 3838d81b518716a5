import QtQuick
import QtQuick.Window
import Velmora

// The one window: the fixed design canvas, scaled to fit whole in the window's safe area
// (UIManager.windowFit), holding every panel's view, the flying-object layer, the version text and
// the log tab. The backdrop and the screens' backgrounds reach the whole window; the controls
// anchored to its edges keep to the safe area.
Window {
    id: window
    width: 1280
    height: 720
    minimumWidth: 480
    minimumHeight: 270
    visible: true
    visibility: Qt.platform.os === "android" || Qt.platform.os === "ios" ? Window.FullScreen : Window.Windowed
    color: Theme.letterbox
    title: "Velmora"

    Binding {
        target: UIManager.windowFit
        property: "windowSize"
        value: Qt.size(window.width, window.height)
    }

    Backdrop {
        anchors.fill: parent
    }

    Item {
        id: canvas
        objectName: "canvas"
        readonly property WindowFit fit: UIManager.windowFit
        readonly property rect safe: fit.safeArea
        width: Theme.canvasWidth
        height: Theme.canvasHeight
        transformOrigin: Item.TopLeft
        x: fit.canvasOrigin.x
        y: fit.canvasOrigin.y
        scale: fit.scale
        focus: true

        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape) {
                UIManager.BackKeyPressed()
                event.accepted = true
            }
        }
        Keys.onReleased: (event) => {
            if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape) {
                UIManager.BackKeyReleased()
                event.accepted = true
            }
        }

        Repeater {
            model: UIManager.panels
            delegate: PanelHost {}
        }

        FlyingLayerView {
            anchors.fill: parent
            z: 900
            flyingLayer: UIManager.flyingLayer
        }

        UiText {
            z: 5000
            widget: UIManager.txtCurrentAppVersion
            x: canvas.safe.x + canvas.safe.width - Theme.versionMargin - width
            y: canvas.safe.y + canvas.safe.height - Theme.versionMargin - height
            width: Theme.versionWidth
            height: Theme.versionHeight
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.fontSmall * 0.8
            // The colour a screen asks for (the table's is black), else a quiet one.
            color: widget.hasColor ? widget.color : Theme.textDim
        }

        LogViewerView {
            z: 4000
            manager: UIManager
            anchors.horizontalCenter: parent.horizontalCenter
            y: canvas.safe.y
            visible: UIManager.reporterVisible
        }
    }
}
