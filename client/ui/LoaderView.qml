import QtQuick
import Velmora

// The busy indicator over the whole screen.
Item {
    id: root
    required property BusyLoader panel

    anchors.fill: parent

    WindowFill {
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 720
        height: 360
        radius: Theme.radius * 1.5
        color: Theme.navyDeep
        border.width: Theme.border
        border.color: Theme.gold

        GoldSpinner {
            id: spinner
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 48
            width: 140
            height: 140
            running: root.panel.shown
        }
        UiText {
            widget: root.panel.txtMessage
            anchors.top: spinner.bottom
            anchors.topMargin: 24
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 40
            font.pixelSize: Theme.fontLarge
        }
    }
}
