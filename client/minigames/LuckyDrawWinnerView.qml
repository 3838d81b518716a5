import QtQuick
import Velmora

// The winners tab: the lucky card of the last draw on the left, the winners' rows on the right
// (or the no-data text).
Item {
    id: root
    required property LuckyDrawWinnerPanel panel

    anchors.fill: parent
    visible: panel.shown

    MiniGameLabel {
        x: 140
        y: 330
        width: 300
        height: 50
        text: "Lucky Card"
        font.pixelSize: Theme.fontBody
        color: Theme.goldLight
    }
    Rectangle {
        x: 160
        y: 400
        width: 260
        height: 364
        radius: 20
        color: "#40081430"
        border.width: 3
        border.color: Theme.goldDark
        UiImage {
            widget: root.panel.imgWinnerCard
            anchors.fill: parent
            anchors.margins: 8
        }
    }
    UiText {
        widget: root.panel.txtDataNotFound
        x: 520
        y: 560
        width: 1260
        height: 120
        font.pixelSize: Theme.fontLarge
        color: Theme.textDim
    }
    ListView {
        x: 520
        y: 330
        width: 1260
        height: 660
        clip: true
        spacing: 14
        model: root.panel.winnerList
        delegate: LuckyDrawWinnerRowView {
            required property LuckyDrawWinnerRowObject row
            winner: row
            width: ListView.view.width
        }
    }
}
