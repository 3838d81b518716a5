import QtQuick
import Velmora

// The take-a-card tab: the suit buttons, the line about the next draw, the 13 cards of the suit
// and the two ways to take the chosen one, each with its line below.
Item {
    id: root
    required property LuckyDrawBuyCardPanel panel

    anchors.fill: parent
    visible: panel.shown

    Row {
        x: 960 - width / 2
        y: 320
        spacing: 24
        LuckyDrawTabButton {
            width: 280; height: 84
            widget: root.panel.btnCardSuitDiamond; highlight: root.panel.imgCardSuitDiamondHighlight
        }
        LuckyDrawTabButton {
            width: 280; height: 84
            widget: root.panel.btnCardSuitClub; highlight: root.panel.imgCardSuitClubHighlight
        }
        LuckyDrawTabButton {
            width: 280; height: 84
            widget: root.panel.btnCardSuitHeart; highlight: root.panel.imgCardSuitHeartHighlight
        }
        LuckyDrawTabButton {
            width: 280; height: 84
            widget: root.panel.btnCardSuitSpade; highlight: root.panel.imgCardSuitSpadeHighlight
        }
    }
    UiText {
        widget: root.panel.txtGameDescription
        x: 140
        y: 425
        width: 1640
        height: 110
        font.pixelSize: Theme.fontSmall
        color: Theme.goldLight
    }
    Row {
        x: 960 - width / 2
        y: 550
        spacing: 14
        Repeater {
            model: root.panel.cardList
            delegate: LuckyDrawSelectCardView {
                required property LuckyDrawSelectCardRowObject row
                card: row
            }
        }
    }
    Item {
        objectName: root.panel.buttonContainer.path
        visible: root.panel.buttonContainer.visible
        x: 460
        y: 750
        width: 1000
        height: 240
        Column {
            x: 60
            spacing: 10
            UiButton { widget: root.panel.btnPlayNow; look: "green"; width: 380 }
            UiText {
                widget: root.panel.txtPlayNowButtonSubLine
                width: 380; height: 50
                font.pixelSize: Theme.fontSmall; color: Theme.textDim; wrapMode: Text.NoWrap
            }
        }
        Column {
            x: 560
            spacing: 10
            UiButton { widget: root.panel.btnBuyCard; width: 380 }
            UiText {
                widget: root.panel.txtBuyButtonSubLine
                width: 380; height: 50
                font.pixelSize: Theme.fontSmall; color: Theme.textDim; wrapMode: Text.NoWrap
            }
        }
    }
}
