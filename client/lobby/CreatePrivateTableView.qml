import QtQuick
import Velmora
import QtQuick.Controls

// The private-table set-up: the boot slider with its boot, bet and pot-limit texts, the five
// choices, create.
DialogFrame {
    id: root
    required property CreatePrivateTable panel

    cardWidth: 1400
    cardHeight: 1000

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Create Private Table"
        closeButton: root.panel.btnClosePanel
    }

    Column {
        anchors.top: title.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        Row {
            spacing: 40
            Column {
                width: 580
                Text {
                    text: "Boot / Max Bet"
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                UiText {
                    widget: root.panel.txtInitBootPriceMaxBetValue
                    width: parent.width
                    height: 60
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                    color: Theme.goldLight
                    wrapMode: Text.NoWrap
                }
            }
            Column {
                width: 580
                Text {
                    text: "Pot Limit"
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                UiText {
                    widget: root.panel.txtPotLimit
                    width: parent.width
                    height: 60
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                    color: Theme.goldLight
                    wrapMode: Text.NoWrap
                }
            }
        }

        UiSlider {
            widget: root.panel.sliderBoot
            width: 1200
            stepSize: 1
            snapMode: Slider.SnapAlways
        }

        LobbyChoiceRow {
            title: "Speed"
            UiToggle { widget: root.panel.toggleTableSpeedSlow; width: 300 }
            UiToggle { widget: root.panel.toggleTableSpeedFast; width: 300 }
        }
        LobbyChoiceRow {
            title: "Players"
            UiToggle { widget: root.panel.toggleNoOfPlayer5; width: 300 }
            UiToggle { widget: root.panel.toggleNoOfPlayer7; width: 300 }
        }
        LobbyChoiceRow {
            title: "Blind Table"
            UiToggle { widget: root.panel.toggleTableBlindYes; width: 300 }
            UiToggle { widget: root.panel.toggleTableBlindNo; width: 300 }
        }
        LobbyChoiceRow {
            title: "Pot Limit"
            UiToggle { widget: root.panel.togglePotLimitYes; width: 300 }
            UiToggle { widget: root.panel.togglePotLimitNo; width: 300 }
        }
        LobbyChoiceRow {
            title: "Game"
            UiToggle { widget: root.panel.toggleTableTypeNormal; width: 300 }
            UiToggle { widget: root.panel.toggleTableTypeHukum; width: 300 }
        }
    }

    UiButton {
        widget: root.panel.btnCreateTable
        look: "green"
        width: 480
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
    }
}
