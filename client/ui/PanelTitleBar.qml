import QtQuick
import Velmora

// The gold title ribbon across the top of a pop-up card, with an optional close button.
Item {
    id: root
    property string title: ""
    property ButtonWidget closeButton: null

    height: 130

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.goldDark }
        }
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 300
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        color: Theme.textDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontMinimum
    }
    UiButton {
        visible: root.closeButton !== null && root.closeButton.visible
        widget: root.closeButton
        look: "red"
        label: "✕"
        width: 96
        height: 96
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
    }
}
