import QtQuick
import Velmora

// The own turn's controls in the lower left corner: show or side show, the amount, blind or
// chaal between minus and plus, and pack. The amount has the panel's whole width; a longer one
// widens the panel rather than being cut or shrunk.
Item {
    id: root
    required property BetPanel panel

    readonly property int margin: 14
    readonly property int stepWidth: 72

    objectName: "BetPanel"
    visible: panel.shown
    x: 12
    y: 712
    width: Math.max(325, amount.implicitWidth + 28 + 2 * margin)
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
        anchors.margins: root.margin
        spacing: 10

        Item {
            width: parent.width
            height: 72
            UiButton { widget: root.panel.btnShow; look: "blue"; anchors.fill: parent; fontSize: Theme.fontSmall }
            UiButton { widget: root.panel.btnSideShow; look: "blue"; anchors.fill: parent; fontSize: Theme.fontSmall }
        }

        Rectangle {
            width: parent.width
            height: 64
            radius: 32
            color: Theme.navyDeep
            border.color: Theme.gold
            border.width: 2
            UiText {
                id: amount
                widget: root.panel.txtChaalValue
                anchors.fill: parent
                anchors.margins: 6
                color: Theme.goldLight
                font.bold: true
                font.pixelSize: Theme.fontBody
                fontSizeMode: Text.FixedSize
                wrapMode: Text.NoWrap
            }
        }

        Item {
            width: parent.width
            height: 84
            UiButton {
                widget: root.panel.btnMinusChaal
                look: "plain"
                width: root.stepWidth
                height: parent.height
                anchors.left: parent.left
                fontSize: Theme.fontLarge
            }
            Item {
                anchors.fill: parent
                anchors.leftMargin: root.stepWidth + 8
                anchors.rightMargin: root.stepWidth + 8
                UiButton { widget: root.panel.btnBlind; look: "green"; anchors.fill: parent }
                UiButton { widget: root.panel.btnChaal; look: "green"; anchors.fill: parent }
            }
            UiButton {
                widget: root.panel.btnPlusChaal
                look: "plain"
                width: root.stepWidth
                height: parent.height
                anchors.right: parent.right
                fontSize: Theme.fontLarge
            }
        }

        UiButton {
            widget: root.panel.btnPack
            look: "red"
            width: parent.width
            height: 72
        }
    }
}
