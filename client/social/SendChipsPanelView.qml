import QtQuick
import Velmora

// Sending chips to a buddy: the amount, its short form, the send button.
DialogFrame {
    id: root
    required property SendChipsPanel panel

    cardWidth: 1000
    cardHeight: 600

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Send Chips"
        closeButton: root.panel.btnClose
    }

    Text {
        id: hint
        anchors.top: title.bottom
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        text: "At least 1,000 chips"
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    UiInput {
        widget: root.panel.inputChips
        anchors.top: hint.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: 620
        horizontalAlignment: TextInput.AlignHCenter
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
    }
    UiText {
        widget: root.panel.formattedText
        anchors.top: hint.bottom
        anchors.topMargin: 140
        anchors.horizontalCenter: parent.horizontalCenter
        width: 620
        height: 60
        font.bold: true
        color: Theme.goldLight
    }
    UiButton {
        widget: root.panel.btnSend
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50
        anchors.horizontalCenter: parent.horizontalCenter
        look: "green"
        width: 320
        height: 100
    }
}
