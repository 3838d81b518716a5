import QtQuick
import Velmora

// The choices for the own next turn, in the lower left corner while another player plays.
Item {
    id: root
    required property PreBetPanel panel

    objectName: "PreBetPanel"
    visible: panel.shown
    x: 12
    y: Theme.canvasHeight - 12 - height
    width: 305
    // As high as the choices offered.
    height: choices.implicitHeight + 24

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "#0c1424"
        border.width: Theme.border
        border.color: Theme.goldDark
    }

    Column {
        id: choices
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        spacing: 10

        PreBetChoice {
            width: parent.width
            button: root.panel.btnPack
            toggle: root.panel.togglePack
        }
        PreBetChoice {
            width: parent.width
            button: root.panel.btnBlind
            toggle: root.panel.toggleBlind
            subLine: root.panel.txtBtnBlindSubLine
        }
        PreBetChoice {
            width: parent.width
            button: root.panel.btnChaal
            toggle: root.panel.toggleChaal
            subLine: root.panel.txtBtnChaalSubLine
        }
    }
}
