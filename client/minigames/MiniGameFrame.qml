import QtQuick
import Velmora

// The full-canvas card of a mini game over the lobby: a scrim that takes every tap behind it, the
// gold-rimmed card, the title ribbon with the close button. Children are placed in canvas
// coordinates, so the places the panel's chips fly between are the places drawn.
Item {
    id: root
    default property alias content: layer.data
    property string title: ""
    property ButtonWidget closeButton: null

    anchors.fill: parent

    WindowFill {
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        x: 40
        y: 30
        width: parent.width - 80
        height: parent.height - 60
        radius: Theme.radius * 1.5
        border.width: Theme.border + 2
        border.color: Theme.gold
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.navyLight }
            GradientStop { position: 1; color: Theme.navyDeep }
        }
    }
    PanelTitleBar {
        x: 60
        y: 50
        width: parent.width - 120
        height: 120
        title: root.title
        closeButton: root.closeButton
    }
    Item {
        id: layer
        anchors.fill: parent
    }
}
