import QtQuick
import Velmora

// A tab or suit button of the lucky draw, gold while its highlight shows, plain otherwise.
Item {
    id: root
    property ButtonWidget widget: null
    property ImageWidget highlight: null

    width: 400
    height: 96

    Rectangle {
        objectName: root.highlight ? root.highlight.path : ""
        visible: root.highlight !== null && root.highlight.visible
        anchors.fill: parent
        anchors.margins: -8
        radius: Theme.radius
        color: "transparent"
        border.width: 5
        border.color: Theme.goldLight
    }
    UiButton {
        anchors.fill: parent
        widget: root.widget
        look: root.highlight !== null && root.highlight.visible ? "gold" : "plain"
    }
}
