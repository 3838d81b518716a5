import QtQuick
import Velmora

// The no-limit tables: one button per boot.
DialogFrame {
    id: root
    required property NoLimitTablePanel panel

    cardWidth: 1300
    cardHeight: 720

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "No Limit Tables"
        closeButton: root.panel.btnClosePanel
    }

    Text {
        id: hint
        anchors.top: title.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Choose your boot"
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }

    Flow {
        anchors.top: hint.bottom
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: 3 * 340 + 2 * 30
        spacing: 30
        Repeater {
            model: root.panel.transformButtonContainer
            delegate: Item {
                required property NoLimitBootButton row
                width: 340
                height: 150
                UiButton {
                    widget: parent.row.btnBoot
                    anchors.fill: parent
                    icon: parent.row.chipPicture
                    fontSize: Theme.fontLarge
                }
            }
        }
    }
}
