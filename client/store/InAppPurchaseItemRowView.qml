import QtQuick
import Velmora

// One pack: its picture, the title (with the former quantity struck out on offers), the bonus
// text with its plus and free labels, and the price on the buy button.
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
    UiImage {
        id: picture
        widget: root.row?.imgItem ?? null
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: parent.width * 0.5
        height: width
    }
    Row {
        id: bonus
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: picture.bottom
        anchors.topMargin: 6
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
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bonus.bottom
        anchors.topMargin: 4
        width: parent.width - 24
        UiText {
            widget: root.row?.txtOldQuantity ?? null
            width: parent.width; height: visible ? 40 : 0
            visible: text !== ""
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
            font.strikeout: true
        }
        UiText {
            widget: root.row?.txtTitle ?? null
            width: parent.width; height: 56
            color: Theme.text
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }
    UiButton {
        widget: root.row?.btnBuy ?? null
        labelText: root.row?.txtPrice ?? null
        look: "green"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        width: parent.width - 40
        height: 84
        fontSize: Theme.fontSmall
    }
}
