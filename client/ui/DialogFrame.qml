import QtQuick
import Velmora

// The rounded, gold-rimmed card of every dialog, over a scrim that takes every tap behind it.
Item {
    id: root
    default property alias content: card.data
    property alias card: card
    property real cardWidth: Theme.dialogWidth
    property real cardHeight: 560

    anchors.fill: parent

    WindowFill {
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: root.cardWidth
        height: root.cardHeight
        radius: Theme.radius * 1.5
        border.width: Theme.border + 2
        border.color: Theme.gold
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.navyLight }
            GradientStop { position: 1; color: Theme.navyDeep }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 14
            radius: Theme.radius
            color: "transparent"
            border.width: 2
            border.color: Theme.goldDark
        }
    }
}
