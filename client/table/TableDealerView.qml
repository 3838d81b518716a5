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

    Repeater {
        model: 4
        Image {
            required property int index
            source: "image://cards/back"
            width: 70
            height: 98
            sourceSize: Qt.size(width, height)
            x: TableLayout.deck.x - width / 2 - index * 2
            y: TableLayout.deck.y - height / 2 - index * 2
        }
    }

    Rectangle {
        width: 150
        height: 70
        radius: 14
        x: TableLayout.tipBox.x - width / 2
        y: TableLayout.tipBox.y - height / 2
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
