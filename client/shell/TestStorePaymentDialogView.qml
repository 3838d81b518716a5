import QtQuick
import Velmora

// The desktop test store's payment sheet: the product, its price, and Pay / Cancel, with a switch
// that makes the payment fail.
DialogFrame {
    id: root
    required property TestStorePaymentDialog panel

    cardWidth: 1000
    cardHeight: 600

    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        height: 120
        radius: Theme.radius
        color: "#01875f"
        Text {
            anchors.centerIn: parent
            text: "Test Store - Confirm payment"
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
        }
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 170
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24

        UiText { widget: root.panel.txtProduct; width: 860; height: 70; font.pixelSize: Theme.fontLarge; font.bold: true }
        UiText { widget: root.panel.txtPrice; width: 860; height: 70; color: Theme.goldLight; font.pixelSize: Theme.fontLarge }
        UiToggle { widget: root.panel.toggleFailPayment; width: 860 }
        Row {
            spacing: 40
            UiButton { widget: root.panel.btnCancel; width: 410; look: "plain" }
            UiButton { widget: root.panel.btnPay; width: 410; look: "green" }
        }
    }
}
