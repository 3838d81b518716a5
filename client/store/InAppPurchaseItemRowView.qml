import QtQuick
import Velmora

// One pack: its picture on top, then the bonus text with its plus and free labels, the former
// quantity struck out on offers, the title, and the price on the buy button at the bottom.
Rectangle {
    id: root
    required property InAppPurchaseItemRowObject row

    radius: Theme.radiusSmall
    color: Theme.navyDeep
    border.color: Theme.goldDark
    border.width: 3

    UiImage {
        widget: root.row?.imgBackground ?? null
        anchors.fill: parent
        anchors.margins: 3
        visible: (root.row?.imgBackground?.picture ?? "") !== ""
    }
    Item {
        id: pictureArea
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.bottom: bonus.top
        anchors.bottomMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        UiImage {
            widget: root.row?.imgItem ?? null
            anchors.centerIn: parent
            width: Math.min(pictureArea.width * 0.5, pictureArea.height)
            height: width
        }
    }
    Row {
        id: bonus
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: oldQuantity.top
        height: 40
        spacing: 6
        UiText { widget: root.row?.txtPlus ?? null; height: 40; width: 30; color: Theme.green; font.pixelSize: Theme.fontSmall; font.bold: true }
        UiText {
            widget: root.row?.txtExtraChips ?? null
            height: 40; width: Math.min(implicitWidth, root.width - 140)
            visible: text !== ""
            color: Theme.goldLight
            font.pixelSize: Theme.fontSmall
            font.bold: true
            wrapMode: Text.NoWrap
        }
        UiText { widget: root.row?.txtFree ?? null; height: 40; width: 90; color: Theme.green; font.pixelSize: Theme.fontSmall; font.bold: true }
    }
    UiText {
        id: oldQuantity
        widget: root.row?.txtOldQuantity ?? null
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: title.top
        width: parent.width - 24
        height: visible ? 40 : 0
        visible: text !== ""
        color: Theme.textDim
        font.pixelSize: Theme.fontSmall
        font.strikeout: true
    }
    UiText {
        id: title
        widget: root.row?.txtTitle ?? null
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: buy.top
        anchors.bottomMargin: 6
        width: parent.width - 24
        height: 52
        color: Theme.text
        font.pixelSize: Theme.fontBody
        font.bold: true
        wrapMode: Text.NoWrap
    }
    UiButton {
        id: buy
        widget: root.row?.btnBuy ?? null
        labelText: root.row?.txtPrice ?? null
        look: "green"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: parent.width - 40
        height: 80
        fontSize: Theme.fontSmall
    }
}
