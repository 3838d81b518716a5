import QtQuick
import Velmora

// The server chooser of staging builds: one button per server.
Item {
    id: root
    required property ChooseServer panel

    anchors.fill: parent

    StartupBackground {}

    Column {
        objectName: root.panel.selServer.path
        visible: root.panel.selServer.visible
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 120
        spacing: Theme.spacing

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Choose a server"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
        }
        Row {
            spacing: Theme.spacing
            Repeater {
                model: root.panel.serverButtons
                delegate: UiButton { required property ButtonWidget modelData; widget: modelData; width: 320 }
            }
        }
    }
}
