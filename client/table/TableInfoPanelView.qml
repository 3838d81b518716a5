import QtQuick
import Velmora

// The table information pop-up: one row per setting that says something; the card fits its rows.
DialogFrame {
    id: root
    required property TableInfoPanel panel

    cardWidth: 1100
    cardHeight: rows.y + rows.height + help.height + 80

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Table Info"
        closeButton: root.panel.btnClose
    }

    Column {
        id: rows
        x: 60; y: 170
        width: parent.width - 120
        spacing: 6
        InfoRow { caption: "Table Type"; value: root.panel.txtTableType }
        InfoRow { caption: "Game"; value: root.panel.txtTypeOfTableString }
        InfoRow { caption: "Boot Amount"; value: root.panel.txtBootAmount }
        InfoRow { caption: "Chaal Limit"; value: root.panel.txtChaalLimit }
        InfoRow { caption: "Pot Limit"; value: root.panel.txtPotLimit }
        InfoRow { caption: "Max Blind"; value: root.panel.txtMaxBlind }
        InfoRow { caption: "Min Blind"; value: root.panel.txtMinBlind }
        InfoRow { caption: "Table Speed"; value: root.panel.txtTableSpeed }
        InfoRow { caption: "Players"; value: root.panel.txtNoOfPlayer }
    }

    UiButton {
        id: help
        widget: root.panel.btnTableHelp
        look: "blue"
        width: 420
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
    }

    component InfoRow: Rectangle {
        property string caption: ""
        property TextWidget value: null
        visible: value ? value.visible : false
        width: rows.width; height: 64
        radius: 12
        color: "#33000000"
        Text {
            x: 20; width: parent.width / 2 - 20; height: parent.height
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
            x: parent.width / 2; width: parent.width / 2 - 20; height: parent.height
            font.pixelSize: Theme.fontSmall; font.bold: true
            horizontalAlignment: Text.AlignRight
        }
    }
}
