import QtQuick
import QtQuick.Window
import Velmora

// The one window: the fixed design canvas, scaled to fit with letterboxing, holding every panel's
// view, the flying-object layer and the version text.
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

    Item {
        id: canvas
        objectName: "canvas"
        width: Theme.canvasWidth
        height: Theme.canvasHeight
        anchors.centerIn: parent
        scale: Math.min(window.width / width, window.height / height)
        clip: true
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

        Backdrop {
            anchors.fill: parent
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
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.versionMargin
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
            anchors.top: parent.top
            visible: UIManager.reporterVisible
        }
    }
}
