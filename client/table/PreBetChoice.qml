import QtQuick
import Velmora

// One choice of the pre-bet panel: a check box that shows the choice's toggle, the button's name
// and, for blind and chaal, the second line that says how to save or stop the choice.
Item {
    id: root
    property ButtonWidget button: null
    property ToggleWidget toggle: null
    property TextWidget subLine: null

    visible: button ? button.visible : false
    height: 84

    UiButton {
        id: face
        widget: root.button
        look: "plain"
        anchors.fill: parent
        label: ""
    }

    // The tick of the choice, named by its toggle so that its state can be read like a toggle's.
    Rectangle {
        id: box
        objectName: root.toggle ? root.toggle.path : ""
        property ToggleWidget widget: root.toggle
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 8
        color: root.toggle && root.toggle.checked ? Theme.gold : "transparent"
        border.width: 3
        border.color: Theme.goldLight
        Text {
            anchors.centerIn: parent
            visible: root.toggle ? root.toggle.checked : false
            text: "\u2713"
            color: Theme.textDark
            font.pixelSize: 30
            font.bold: true
        }
    }

    Column {
        anchors.left: box.right
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            text: root.button ? root.button.label : ""
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontMinimum
        }
        UiText {
            widget: root.subLine
            width: parent.width
            height: root.subLine ? 26 : 0
            horizontalAlignment: Text.AlignLeft
            color: Theme.goldLight
            font.pixelSize: 22
            wrapMode: Text.NoWrap
        }
    }
}
