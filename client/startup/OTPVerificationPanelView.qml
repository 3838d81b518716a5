import QtQuick
import Velmora

// The mobile-number confirmation: the number and its send button, then the code and its verify
// button, and the server's answer below.
Item {
    id: root
    required property OTPVerificationPanel panel

    anchors.fill: parent

    // The card ends below the fields of the step shown: the number and its button, then also the
    // code, and the answer when there is one.
    StartupDialog {
        id: dialog
        title: "Verify Mobile Number"
        closeButton: root.panel.btnClosePanel
        cardHeight: dialog.fittedHeight

        UiInput { widget: root.panel.inputMobileNumber; width: 860 }
        UiInput { widget: root.panel.inputOTP; width: 860 }
        Item {
            width: 860
            height: Theme.buttonHeight
            UiButton { anchors.fill: parent; widget: root.panel.btnSend; look: "green" }
            UiButton { anchors.fill: parent; widget: root.panel.btnVerify; look: "green" }
        }
        UiText { widget: root.panel.validation; width: 860; height: 90; font.pixelSize: Theme.fontSmall }
    }
}
