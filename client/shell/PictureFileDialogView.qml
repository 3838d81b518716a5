import QtQuick
import Velmora

// The desktop picture picker's file dialog: the path of the picture to open.
DialogFrame {
    id: root
    required property PictureFileDialog panel

    cardWidth: 1200
    cardHeight: 600

    UiText {
        widget: root.panel.txtTitle
        anchors.top: parent.top
        anchors.topMargin: 50
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1000
        height: 80
        font.pixelSize: Theme.fontLarge
        font.bold: true
        color: Theme.goldLight
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 170
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 22

        UiInput { widget: root.panel.inptPath; width: 1000 }
        UiText { widget: root.panel.txtError; width: 1000; height: 50; color: "#ff8a80"; font.pixelSize: Theme.fontSmall }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40
            UiButton { widget: root.panel.btnCancel; width: 410; look: "plain" }
            UiButton { widget: root.panel.btnOpen; width: 410; look: "blue" }
        }
    }
}
