import QtQuick
import Velmora

// The chip store: the three tabs on the left, the packs of the chosen tab in a grid.
DialogFrame {
    id: root
    required property InAppPurchasePanel panel

    cardWidth: 1760
    cardHeight: 980

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Store"
        closeButton: root.panel.btnClosePanel
    }

    Column {
        x: 30; y: 180
        spacing: 20
        StoreTab { button: root.panel.btnChipsIAP; highlight: root.panel.imgChipsIAPHighlight; picture: "image://chips/10000" }
        StoreTab { button: root.panel.btnDiamondIAP; highlight: root.panel.imgDiamondIAPHighlight; picture: "image://badges/diamond" }
        StoreTab { button: root.panel.btnBundleIAP; highlight: root.panel.imgBundleIAPHighlight; picture: "image://badges/gift" }
    }

    GridView {
        id: packs
        x: 330; y: 180
        width: 1400; height: 770
        clip: true
        cellWidth: width / 4
        cellHeight: 385
        model: root.panel.IAPObjectList
        delegate: InAppPurchaseItemRowView { width: packs.cellWidth - 20; height: packs.cellHeight - 20 }
    }

    component StoreTab: Item {
        id: tab
        property ButtonWidget button: null
        property ImageWidget highlight: null
        property string picture: ""
        width: 270; height: 150
        Rectangle {
            objectName: tab.highlight ? tab.highlight.path : ""
            anchors.fill: parent
            anchors.margins: -6
            radius: Theme.radius
            color: "transparent"
            border.width: 6
            border.color: Theme.goldLight
            visible: tab.highlight ? tab.highlight.visible : false
        }
        UiButton {
            widget: tab.button
            anchors.fill: parent
            look: tab.highlight && tab.highlight.visible ? "gold" : "plain"
            icon: tab.picture
            fontSize: Theme.fontSmall
        }
    }
}
