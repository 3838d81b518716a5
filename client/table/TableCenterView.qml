import QtQuick
import Velmora

// The middle of the felt: pot, hukum card, the notification and action lines, and the table's
// number and kind.
Item {
    id: root
    required property GamePanel panel

    anchors.fill: parent

    // The pot, where bets land and winnings leave from; it widens with its amount.
    UiNode {
        widget: root.panel.transformTablePotAmount
        width: Math.max(220, potText.implicitWidth + 110)
        height: 70
        Rectangle {
            visible: root.panel.txtPotAmount.visible
            anchors.fill: parent
            radius: height / 2
            color: "#aa000000"
            border.color: Theme.gold
            border.width: 3
            Image {
                source: "image://chips/100"
                width: 48
                height: 48
                sourceSize: Qt.size(width, height)
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
            }
            UiText {
                id: potText
                widget: root.panel.txtPotAmount
                anchors.left: parent.left
                anchors.leftMargin: 76
                anchors.right: parent.right
                anchors.rightMargin: 24
                height: parent.height
                wrapMode: Text.NoWrap
                fontSizeMode: Text.FixedSize
                color: Theme.goldLight
                font.bold: true
            }
        }
    }

    Column {
        visible: root.panel.imgHukumCard.visible
        x: TableLayout.deck.x + 80
        y: TableLayout.deck.y - 70
        spacing: 4
        UiImage {
            widget: root.panel.imgHukumCard
            width: 70
            height: 98
        }
        Text {
            text: "Hukum"
            color: Theme.goldLight
            font.family: Theme.fontFamily
            font.pixelSize: 22
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    // Between the upper seats' badges; a long line takes two lines.
    Rectangle {
        id: actionBox
        visible: root.panel.txtPlayerActionNotification.visible
        width: Math.min(540, actionText.implicitWidth + 60)
        height: 70
        radius: height / 2
        color: "#b3000000"
        x: TableLayout.pot.x - width / 2
        y: TableLayout.pot.y - 135
        onVisibleChanged: if (visible) appear.restart()
        NumberAnimation on opacity { id: appear; from: 0; to: 1; duration: 250 }
        UiText {
            id: actionText
            widget: root.panel.txtPlayerActionNotification
            anchors.fill: parent
            anchors.leftMargin: 30
            anchors.rightMargin: 30
            font.pixelSize: Theme.fontSmall
        }
    }

    Rectangle {
        visible: root.panel.txtNotificationMessage.visible
        width: 560
        height: 112
        radius: 24
        color: "#cc0d1f3d"
        border.color: Theme.gold
        border.width: 2
        x: TableLayout.pot.x - width / 2
        y: TableLayout.pot.y + 60
        UiText {
            widget: root.panel.txtNotificationMessage
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: Theme.fontSmall
        }
    }

    // In the corner above the chat bubble of a seat at the table's left end.
    UiImage {
        widget: root.panel.imgTableLogo
        width: 130
        height: 130
        x: 90
        y: 112
    }
    UiText {
        widget: root.panel.txtTableNumber
        x: 40
        y: 246
        width: 230
        height: 44
        wrapMode: Text.NoWrap
        font.pixelSize: Theme.fontSmall
        color: Theme.goldLight
    }
}
