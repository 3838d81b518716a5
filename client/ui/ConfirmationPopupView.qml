import QtQuick
import Velmora

// The message / confirmation dialog: the message, then either OK or the two choice buttons.
DialogFrame {
    id: root
    required property ConfirmationPopup panel

    cardHeight: Math.max(520, message.implicitHeight + 340)

    UiText {
        id: message
        widget: root.panel.txtMessage
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 72
        height: root.cardHeight - 300
        font.pixelSize: Theme.fontLarge
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 64
        spacing: 64

        UiButton {
            widget: root.panel.btnPositiveAction
            look: "green"
            label: root.panel.txtPositiveButton.plainText
            width: 360
        }
        UiButton {
            widget: root.panel.btnNegativeAction
            look: "red"
            label: root.panel.txtNegativeButton.plainText
            width: 360
        }
        UiButton {
            widget: root.panel.btnOK
            look: "gold"
            label: root.panel.txtOKButton.plainText
            width: 400
        }
    }
}
