import QtQuick
import Velmora

// The my-cards tab: the prize and the draw's time, then the cards held (or the no-cards text).
Item {
    id: root
    required property LuckyDrawMyCardsPanel panel

    anchors.fill: parent
    visible: panel.shown

    UiText {
        widget: root.panel.txtGameDescription
        x: 140
        y: 320
        width: 1640
        height: 130
        font.pixelSize: Theme.fontBody
        color: Theme.goldLight
    }
    UiText {
        widget: root.panel.txtYouDontHaveCardLable
        x: 360
        y: 600
        width: 1200
        height: 160
        font.pixelSize: Theme.fontLarge
        color: Theme.textDim
    }
    Flickable {
        x: 140
        y: 480
        width: 1640
        height: 510
        clip: true
        contentHeight: grid.height
        Flow {
            id: grid
            width: parent.width
            spacing: 24
            Repeater {
                model: root.panel.cardList
                delegate: UiImage {
                    required property ImageWidget row
                    widget: row
                    width: 150
                    height: 210
                }
            }
        }
    }
}
