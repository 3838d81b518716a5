import QtQuick
import Velmora

// The change-dealer pop-up: the current dealer and the tip chooser on the left, the gallery of
// dealers on the right.
DialogFrame {
    id: root
    required property ChangeDealerPanel panel

    cardWidth: 1500
    cardHeight: 900

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Dealer"
        closeButton: root.panel.btnClosePanel
    }

    Column {
        x: 60
        y: 180
        width: 420
        spacing: 16
        UiImage { widget: root.panel.imgCurrentDealerImage; width: 420; height: 380; radius: Theme.radiusSmall }
        UiText { widget: root.panel.txtCurrentDealerName; width: 420; height: 56; font.bold: true }
        Row {
            spacing: 12
            anchors.horizontalCenter: parent.horizontalCenter
            Item {
                width: 96; height: 96
                UiButton { anchors.fill: parent; widget: root.panel.btnMinusTipValue; look: "plain" }
            }
            Rectangle {
                width: 200; height: 96; radius: Theme.radiusSmall
                color: Theme.navyDeep; border.color: Theme.goldDark; border.width: 2
                UiText { anchors.fill: parent; anchors.margins: 8; widget: root.panel.txtCurrentTipValue; color: Theme.goldLight; font.bold: true }
            }
            Item {
                width: 96; height: 96
                UiButton { anchors.fill: parent; widget: root.panel.btnPlusTipValue; look: "plain" }
            }
        }
        UiButton { widget: root.panel.btnTip; look: "green"; width: 420 }
    }

    GridView {
        id: gallery
        x: 540
        y: 180
        width: parent.width - 600
        height: parent.height - 230
        clip: true
        cellWidth: width / 3
        cellHeight: 330
        model: root.panel.dealerRows
        delegate: DealerRowView { width: gallery.cellWidth - 16; height: gallery.cellHeight - 16 }
        Connections {
            target: root.panel.dealerRows
            function onScrollToTopRequested() { gallery.positionViewAtBeginning() }
        }
    }
}
