import QtQuick
import Velmora

// The table screen: the room, the oval felt with the dealer, deck, tip box and pot, the seats
// of the layout in use, the table's displays and buttons, and the chat bubbles above the seats.
Item {
    id: root
    required property GamePanel panel

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    WindowFill {
        gradient: Gradient {
            GradientStop { position: 0; color: "#3a1f10" }
            GradientStop { position: 1; color: "#140904" }
        }
    }

    SafeFrame {
        id: safe
    }

    // A brass plate in the corner under the app's version label, which the table draws in black.
    Rectangle {
        width: Theme.versionWidth + 16
        height: Theme.versionHeight + 8
        x: safe.x + safe.width - Theme.versionMargin - Theme.versionWidth - 8
        y: safe.y + safe.height - Theme.versionMargin - Theme.versionHeight - 4
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.gold }
        }
        border.color: Theme.goldDark
        border.width: 2
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            text: "VELMORA"
            color: Theme.goldDark
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
            font.letterSpacing: 3
        }
    }

    TableFelt {
        x: TableLayout.felt.x
        y: TableLayout.felt.y
        width: TableLayout.felt.width
        height: TableLayout.felt.height
    }

    TableDealerView { panel: root.panel }

    TableCenterView { panel: root.panel }

    Repeater {
        model: root.panel.playerPanel
        PlayerPanelView {
            required property PlayerPanel modelData
            slotPanel: modelData
        }
    }

    UiButton {
        widget: root.panel.btnSeeCards
        look: "green"
        width: 200
        height: 76
        fontSize: Theme.fontSmall
        x: TableLayout.seeCardsPosition(root.panel.slotCount).x - width / 2
        y: TableLayout.seeCardsPosition(root.panel.slotCount).y - height / 2
    }

    TableButtonsView { panel: root.panel }

    SideShowRequestPanelView { panel: root.panel.sideShowRequestPanel }

    PreBetPanelView { panel: root.panel.preBetPanel }

    BetPanelView { panel: root.panel.betPanel }

    Repeater {
        model: root.panel.playerPanel
        ChatBubbleView {
            required property PlayerPanel modelData
            seat: modelData.teenPattiPlayer
            slotCount: root.panel.slotCount
            slot: modelData.slot
        }
    }
}
