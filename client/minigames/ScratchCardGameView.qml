import QtQuick
import Velmora

// The scratch card game over the lobby: the balances and the top prize above, the covered cards
// in a row, the play button with its line of text below.
MiniGameFrame {
    id: root
    required property ScratchCardGame panel

    title: "Scratch Card"
    closeButton: root.panel.btnClose

    MiniGameBalance {
        value: root.panel.txtChipsValue
        picture: "image://chips/1000"
        iconCentre: root.panel.chipIconPosition
    }
    MiniGameBalance {
        value: root.panel.txtDiamondValue
        picture: "image://badges/diamond"
        iconCentre: Qt.point(root.panel.chipIconPosition.x + 440, root.panel.chipIconPosition.y)
        width: 240
    }
    UiText {
        widget: root.panel.txtPrize
        x: 900
        y: 195
        width: 900
        height: 80
        font.pixelSize: Theme.fontLarge
        font.bold: true
        color: Theme.goldLight
        wrapMode: Text.NoWrap
    }

    Repeater {
        model: root.panel.scratchCardList
        delegate: ScratchCardRowView {
            required property ScratchCardRowObject row
            card: row
        }
    }

    Item {
        objectName: root.panel.panelButtonAndSubTitle.path
        visible: root.panel.panelButtonAndSubTitle.visible
        x: 560
        y: 825
        width: 800
        height: 190

        UiText {
            widget: root.panel.txtPlaySubTitle
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: parent.width
            height: 50
            font.pixelSize: Theme.fontSmall
            color: Theme.textDim
            wrapMode: Text.NoWrap
        }
        ScratchPlayButton {
            panel: root.panel
            anchors.horizontalCenter: parent.horizontalCenter
            y: 66
        }
    }
}
