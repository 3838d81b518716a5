import QtQuick
import Velmora

// The lucky draw over the lobby: the three tab buttons under the title and the tab shown.
MiniGameFrame {
    id: root
    required property LuckyDrawGame panel

    title: "Lucky Draw"
    closeButton: root.panel.btnClose

    Row {
        x: 960 - width / 2
        y: 195
        spacing: 30
        LuckyDrawTabButton { widget: root.panel.btnMyCards; highlight: root.panel.imgMyCardsHighlight }
        LuckyDrawTabButton { widget: root.panel.btnBuyCards; highlight: root.panel.imgBuyCardsHighlight }
        LuckyDrawTabButton { widget: root.panel.btnWinner; highlight: root.panel.imgWinnerHighlight }
    }

    LuckyDrawMyCardsView { panel: root.panel.luckyDrawMyCardsPanel }
    LuckyDrawBuyCardView { panel: root.panel.luckyDrawBuyCardPanel }
    LuckyDrawWinnerView { panel: root.panel.luckyDrawWinnerPanel }
}
