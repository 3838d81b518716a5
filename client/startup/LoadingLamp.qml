import QtQuick
import Velmora

// One lamp of the loading screen: a dark socket that glows gold while its widget is shown.
Item {
    id: root
    property ImageWidget widget: null

    width: 64
    height: 64

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.woodDark
        border.width: 4
        border.color: Theme.goldDark
    }
    Rectangle {
        objectName: root.widget ? root.widget.path : ""
        visible: root.widget ? root.widget.visible : false
        anchors.fill: parent
        anchors.margins: 8
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#fffbe0" }
            GradientStop { position: 1; color: Theme.gold }
        }
    }
}
