import QtQuick
import Velmora

// The hukum table: blind or not, then play.
DialogFrame {
    id: root
    required property PlayHukumPanel panel

    cardWidth: 1000
    cardHeight: 640

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Hukum"
        closeButton: root.panel.btnClosePanel
    }

    Image {
        id: logo
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: 180
        height: 180
        source: "image://logos/hukum"
        sourceSize: Qt.size(width, height)
    }
    Text {
        id: hint
        anchors.top: logo.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 120
        height: 50
        text: "Wild cards are dealt at every round."
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontMinimum
        horizontalAlignment: Text.AlignHCenter
    }
    UiToggle {
        widget: root.panel.toggleBlind
        anchors.top: hint.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: 420
    }
    UiButton {
        widget: root.panel.btnPlay
        look: "green"
        width: 420
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
    }
}
