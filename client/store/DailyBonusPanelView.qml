import QtQuick
import Velmora

// The daily bonus pop-up: the seven days of the cycle, today's amount and Claim.
DialogFrame {
    id: root
    required property DailyBonusPanel panel

    cardWidth: 1560
    cardHeight: 900

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Daily Bonus"
        closeButton: root.panel.btnClose
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        text: "Come back every day: the longer your streak, the bigger the bonus."
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        spacing: 24
        Repeater {
            model: root.panel.dailyBonusList
            delegate: DailyBonusDayObjectView {}
        }
    }

    // Today's amount (the chips fly from here).
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 612
        width: 520
        height: 84
        radius: height / 2
        color: Theme.navyDeep
        border.width: 3
        border.color: Theme.goldDark
        visible: root.panel.textChips.visible
        Row {
            anchors.centerIn: parent
            spacing: 14
            Image { source: "image://chips/1000"; width: 64; height: 64; sourceSize: Qt.size(128, 128) }
            UiText {
                widget: root.panel.textChips
                width: 360
                height: 64
                font.pixelSize: Theme.fontLarge
                font.bold: true
                color: Theme.goldLight
                wrapMode: Text.NoWrap
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    UiButton {
        widget: root.panel.btnClaim
        look: "green"
        width: 420
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50
    }
}
