import QtQuick
import Velmora

// The special offers from the server, each with its former quantity struck out.
DialogFrame {
    id: root
    required property InAppPurchaseSpecialOfferPanel panel

    cardWidth: 1600
    cardHeight: 820

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Special Offers"
        closeButton: root.panel.btnClosePanel
    }

    UiText {
        widget: root.panel.txtEmpty
        anchors.centerIn: parent
        width: 1200; height: 120
        color: Theme.textDim
    }

    ListView {
        id: offers
        x: 40; y: 250
        width: 1520; height: 500
        orientation: ListView.Horizontal
        spacing: 20
        clip: true
        model: root.panel.IAPObjectList
        delegate: InAppPurchaseItemRowView { width: 360; height: 480 }
    }
}
