import QtQuick
import Velmora

// The dealer at the head of the table with the speech box, the card deck in front of the dealer
// and the tip box beside.
Item {
    id: root
    required property GamePanel panel

    anchors.fill: parent

    UiImage {
        widget: root.panel.imgDealerShadow
        width: 230
        height: 230
        x: TableLayout.dealer.x - width / 2 + 10
        y: TableLayout.dealer.y - height / 2 + 12
        opacity: 0.35
    }
    UiImage {
        widget: root.panel.imgDealer
        width: 230
        height: 230
        x: TableLayout.dealer.x - width / 2
        y: TableLayout.dealer.y - height / 2
    }

    Rectangle {
        visible: root.panel.txtDealerMessage.visible
        width: 320
        height: 96
        radius: 24
        color: "#fff6dc"
        border.color: Theme.goldDark
        border.width: 3
        x: TableLayout.dealer.x - 150 - width
        y: TableLayout.dealer.y - 110
        UiText {
            widget: root.panel.txtDealerMessage
            anchors.fill: parent
            anchors.margins: 12
            color: Theme.textDark
            font.pixelSize: Theme.fontSmall
        }
    }

    // The deck the cards are dealt from and the tip box the tips fly into: the table's anchors.
    UiNode {
        widget: root.panel.transformTableCardDeck
        width: TableLayout.cardSize.width
        height: TableLayout.cardSize.height
        Repeater {
            model: 4
            Image {
                required property int index
                source: "image://cards/back"
                width: parent.width
                height: parent.height
                sourceSize: Qt.size(width * 2, height * 2)
                x: -index * 2
                y: -index * 2
            }
        }
    }

    UiNode {
        widget: root.panel.transformDealerTipBox
        width: 140
        height: 70
        Rectangle {
            anchors.fill: parent
            radius: 14
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.woodLight }
                GradientStop { position: 1; color: Theme.woodDark }
            }
            border.color: Theme.gold
            border.width: 3
            Text {
                anchors.centerIn: parent
                text: "TIPS"
                color: Theme.goldLight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
        }
    }
}
