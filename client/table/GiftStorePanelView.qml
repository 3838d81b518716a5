import QtQuick
import Velmora

// The gift store: the nine categories on top, the gifts of the chosen one, and the chosen gift
// with its two prices and the send buttons on the right.
DialogFrame {
    id: root
    required property GiftStorePanel panel

    cardWidth: 1600
    cardHeight: 940

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Gifts"
        closeButton: root.panel.btnClosePanel
    }

    Row {
        x: 40; y: 170
        spacing: 8
        Repeater {
            model: root.panel.categoryButtons
            delegate: UiButton {
                required property ButtonWidget modelData
                required property int index
                widget: modelData
                look: index === root.panel.selectedCategory ? "gold" : "plain"
                width: 160; height: 80
                fontSize: 24
            }
        }
    }

    GridView {
        id: gifts
        x: 40; y: 280
        width: 1060; height: 620
        clip: true
        cellWidth: width / 5
        cellHeight: 200
        model: root.panel.giftRows
        delegate: GiftRowView { width: gifts.cellWidth - 14; height: gifts.cellHeight - 14 }
    }

    Column {
        x: 1140; y: 280
        width: 420
        spacing: 14
        Rectangle {
            width: 420; height: 260; radius: Theme.radiusSmall
            color: Theme.navyDeep; border.color: Theme.goldDark; border.width: 2
            UiImage { widget: root.panel.imgSelectedGift; anchors.fill: parent; anchors.margins: 24 }
        }
        PriceLine { caption: "For one"; value: root.panel.txtGiftPriceForOne }
        UiButton { widget: root.panel.btnSendGiftToOnePlayer; look: "green"; width: 420; height: 90; fontSize: Theme.fontSmall }
        PriceLine { caption: "For the table"; value: root.panel.txtGiftPriceForTable }
        UiButton { widget: root.panel.btnSendGiftToAllPlayer; look: "blue"; width: 420; height: 90; fontSize: Theme.fontSmall }
    }

    component PriceLine: Item {
        property string caption: ""
        property TextWidget value: null
        width: 420; height: 52
        Text {
            width: 200; height: parent.height
            text: parent.caption
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontMinimum
            verticalAlignment: Text.AlignVCenter
        }
        UiText {
            widget: parent.value
            x: 200; width: 220; height: parent.height
            font.pixelSize: Theme.fontSmall; font.bold: true
            color: Theme.goldLight
            horizontalAlignment: Text.AlignRight
        }
    }
}
