import QtQuick
import Velmora

// The loading screen: the game's name, a row of lamps, the bar with its percentage, and the
// ceiling lights that come on when it is full.
Item {
    id: root
    required property LoadingPanel panel

    anchors.fill: parent

    StartupBackground {}

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 560
        spacing: 36
        Repeater {
            model: root.panel.imgLights
            delegate: LoadingLamp { required property ImageWidget modelData; widget: modelData }
        }
    }

    LoadingBar {
        id: bar
        widget: root.panel.imgLoadingBar
        width: 1100
        anchors.horizontalCenter: parent.horizontalCenter
        y: 690
    }

    UiText {
        widget: root.panel.txtLoadingValue
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bar.bottom
        anchors.topMargin: 20
        width: 700
        height: 70
        font.pixelSize: Theme.fontLarge
        font.bold: true
    }

    Rectangle {
        objectName: root.panel.panelCeilLights.path
        visible: root.panel.panelCeilLights.visible
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: parent.height * 0.6
        gradient: Gradient {
            GradientStop { position: 0; color: "#99fff1b8" }
            GradientStop { position: 1; color: "#00fff1b8" }
        }
    }
}
