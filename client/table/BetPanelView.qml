import QtQuick
import Velmora

// The own turn's controls in the lower left corner, below the seats at the table's left end:
// show or side show, the amount, blind or chaal between minus and plus, and pack. The amount has the panel's whole width; a longer one
// widens the panel rather than being cut or shrunk.
Item {
    id: root
    required property BetPanel panel

    readonly property int margin: 12
    readonly property int stepWidth: 72

    objectName: "BetPanel"
    visible: panel.shown
    x: 12
    y: Theme.canvasHeight - 12 - height
    width: Math.max(325, amount.implicitWidth + 28 + 2 * margin)
    // As high as the controls shown: without show or side show the panel ends above the amount.
    height: controls.implicitHeight + 2 * margin

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "#0c1424"
        border.width: Theme.border
        border.color: Theme.goldDark
    }

    Column {
        id: controls
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: root.margin
        spacing: 8

        Item {
            visible: root.panel.btnShow.visible || root.panel.btnSideShow.visible
            width: parent.width
            height: 64
            UiButton { widget: root.panel.btnShow; look: "blue"; anchors.fill: parent; fontSize: Theme.fontSmall }
            UiButton { widget: root.panel.btnSideShow; look: "blue"; anchors.fill: parent; fontSize: Theme.fontSmall }
        }

        Rectangle {
            width: parent.width
            height: 60
            radius: 30
            color: Theme.navyDeep
            border.color: Theme.gold
            border.width: 2
            UiText {
                id: amount
                widget: root.panel.txtChaalValue
                anchors.fill: parent
                anchors.margins: 4
                color: Theme.goldLight
                font.bold: true
                font.pixelSize: Theme.fontBody
                fontSizeMode: Text.FixedSize
                wrapMode: Text.NoWrap
            }
        }

        Item {
            width: parent.width
            height: 72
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
            height: 64
        }
    }
}
