import QtQuick
import Velmora

// High-Low over the lobby: the balances, the guess-and-win line and the count of right guesses on
// the left, the two cards with the guess buttons in the middle, the bet entry (or the running
// bet) on the right, and the result box over the cards.
MiniGameFrame {
    id: root
    required property HighLowGame panel

    title: "High - Low"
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

    HighLowSideBox {
        x: 100
        y: 340
        width: 460
        height: 200
        UiText {
            widget: root.panel.txtGuessAndWinMessage
            anchors.fill: parent
            anchors.margins: 20
            font.pixelSize: Theme.fontLarge
            font.bold: true
            color: Theme.goldLight
        }
    }
    HighLowSideBox {
        x: 100
        y: 580
        width: 460
        height: 200
        MiniGameLabel {
            x: 20
            y: 16
            width: parent.width - 40
            height: 50
            text: "Right guesses"
        }
        UiText {
            widget: root.panel.txtGuessCount
            x: 20
            y: 70
            width: parent.width - 40
            height: 110
            font.pixelSize: 90
            font.bold: true
            color: Theme.goldLight
        }
    }

    HighLowCard {
        x: root.panel.positionCardLeft.x - width / 2
        y: root.panel.positionCardLeft.y - height / 2
        image: root.panel.imgLeftCard
    }
    UiNode {
        widget: root.panel.transformRightCard
        width: 260
        height: 364
        HighLowCard {
            anchors.fill: parent
            image: root.panel.imgRightCard
        }
    }

    UiButton {
        widget: root.panel.btnDown
        look: "red"
        x: root.panel.positionCardLeft.x - width / 2
        y: 840
        width: 280
    }
    UiButton {
        widget: root.panel.btnUp
        look: "green"
        x: root.panel.positionCardLeft.x + 320 - width / 2
        y: 840
        width: 280
    }

    HighLowSideBox {
        x: 1380
        y: 210
        width: 420
        height: 640
        objectName: root.panel.betPanelBeforeGame.path
        visible: root.panel.betPanelBeforeGame.visible

        MiniGameLabel { x: 20; y: 20; width: parent.width - 40; height: 40; text: "Min Bet" }
        UiText {
            widget: root.panel.txtMinBetValue
            x: 20; y: 60; width: parent.width - 40; height: 60
            font.pixelSize: Theme.fontLarge; font.bold: true; color: Theme.goldLight; wrapMode: Text.NoWrap
        }
        MiniGameLabel { x: 20; y: 150; width: parent.width - 40; height: 40; text: "Max Bet" }
        UiText {
            widget: root.panel.txtMaxBetValue
            x: 20; y: 190; width: parent.width - 40; height: 60
            font.pixelSize: Theme.fontLarge; font.bold: true; color: Theme.goldLight; wrapMode: Text.NoWrap
        }
        UiInput {
            widget: root.panel.inputBetAmount
            x: 20; y: 300; width: parent.width - 40
        }
        UiText {
            widget: root.panel.txtCurrencyFormatted
            x: 20; y: 410; width: parent.width - 40; height: 50
            font.pixelSize: Theme.fontSmall; color: Theme.textDim; wrapMode: Text.NoWrap
        }
        UiButton {
            widget: root.panel.btnSubmit
            x: 40; y: 490; width: parent.width - 80
        }
    }
    HighLowSideBox {
        x: 1380
        y: 210
        width: 420
        height: 640
        objectName: root.panel.betPanelOfCurrentGame.path
        visible: root.panel.betPanelOfCurrentGame.visible

        MiniGameLabel { x: 20; y: 230; width: parent.width - 40; height: 40; text: "Your Bet" }
        UiText {
            widget: root.panel.txtYourCurrentBetValue
            x: 20; y: 270; width: parent.width - 40; height: 60
            font.pixelSize: Theme.fontLarge; font.bold: true; color: Theme.goldLight; wrapMode: Text.NoWrap
        }
        MiniGameLabel { x: 20; y: 410; width: parent.width - 40; height: 40; text: "You Can Win" }
        UiText {
            widget: root.panel.txtYouCanWinValue
            x: 20; y: 450; width: parent.width - 40; height: 60
            font.pixelSize: Theme.fontLarge; font.bold: true; color: "#7ee29b"; wrapMode: Text.NoWrap
        }
    }

    Rectangle {
        objectName: root.panel.resultBox.path
        visible: root.panel.resultBox.visible
        x: 960 - width / 2
        y: root.panel.positionCardLeft.y - height / 2
        width: 680
        height: 220
        radius: Theme.radius
        color: "#e6081430"
        border.width: Theme.border
        border.color: Theme.gold
        UiText {
            widget: root.panel.txtGameResult
            anchors.fill: parent
            anchors.margins: 24
            font.pixelSize: 80
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
}
