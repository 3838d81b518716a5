import QtQuick
import Velmora

// The own turn's controls in the lower left corner: show or side show, the amount between minus
// and plus, blind or chaal, and pack.
Item {
    id: root
    required property BetPanel panel

    objectName: "BetPanel"
    visible: panel.shown
    x: 12
    y: 712
    width: 325
    height: 358

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "#0c1424"
        border.width: Theme.border
        border.color: Theme.goldDark
    }

    Column {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        Item {
            width: parent.width
            height: 72
            UiButton { widget: root.panel.btnShow; look: "blue"; anchors.fill: parent; fontSize: Theme.fontSmall }
            UiButton { widget: root.panel.btnSideShow; look: "blue"; anchors.fill: parent; fontSize: Theme.fontSmall }
        }

        Item {
            width: parent.width
            height: 72
            UiButton {
                widget: root.panel.btnMinusChaal
                look: "plain"
                width: 72
                height: 72
                anchors.left: parent.left
                fontSize: Theme.fontLarge
            }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width - 2 * 72 - 16
                height: 64
                radius: 32
                color: Theme.navyDeep
                border.color: Theme.gold
                border.width: 2
                UiText {
                    widget: root.panel.txtChaalValue
                    anchors.fill: parent
                    anchors.margins: 6
                    color: Theme.goldLight
                    font.bold: true
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.NoWrap
                }
            }
            UiButton {
                widget: root.panel.btnPlusChaal
                look: "plain"
                width: 72
                height: 72
                anchors.right: parent.right
                fontSize: Theme.fontLarge
            }
        }

        Item {
            width: parent.width
            height: 84
            UiButton { widget: root.panel.btnBlind; look: "green"; anchors.fill: parent }
            UiButton { widget: root.panel.btnChaal; look: "green"; anchors.fill: parent }
        }

        UiButton {
            widget: root.panel.btnPack
            look: "red"
            width: parent.width
            height: 72
        }
    }
}
