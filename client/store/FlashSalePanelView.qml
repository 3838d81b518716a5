import QtQuick
import Velmora

// The flash sale: its one pack, the former quantity struck out beside the new one, the price on
// the buy button.
DialogFrame {
    id: root
    required property FlashSalePanel panel
    readonly property InAppPurchaseItemRowObject offer: panel.flashSaleOfferItem

    cardWidth: 1100
    cardHeight: 820

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "⚡ Flash Sale ⚡"
        closeButton: root.panel.btnClosePanel
    }

    UiImage {
        id: picture
        widget: root.offer.imgItem
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        width: 260; height: 260
    }
    Row {
        id: amounts
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: picture.bottom
        anchors.topMargin: 20
        spacing: 40
        UiText {
            widget: root.offer.txtOldQuantity
            width: 300; height: 90
            color: Theme.textDim
            font.pixelSize: Theme.fontLarge
            font.strikeout: true
        }
        Text {
            text: "➜"
            height: 90
            verticalAlignment: Text.AlignVCenter
            color: Theme.gold
            font.pixelSize: Theme.fontLarge
        }
        UiText {
            widget: root.offer.txtTitle
            width: 300; height: 90
            color: Theme.goldLight
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
    }
    Text {
        id: limited
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: amounts.bottom
        anchors.topMargin: 10
        text: "Limited time only!"
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    UiButton {
        widget: root.panel.btnBuyFlashOffer
        labelText: root.offer.txtPrice
        look: "green"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        width: 500
    }
}
