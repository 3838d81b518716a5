import QtQuick
import Velmora

// The oval table: a wooden rail around green felt with a thin gold line.
Item {
    id: root

    Rectangle {
        anchors.fill: parent
        anchors.margins: -34
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.woodLight }
            GradientStop { position: 1; color: Theme.woodDark }
        }
        border.color: "#1a0d05"
        border.width: 6
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.feltLight }
            GradientStop { position: 0.55; color: Theme.felt }
            GradientStop { position: 1; color: Theme.feltDark }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 26
        radius: height / 2
        color: "transparent"
        border.color: Qt.rgba(0.9, 0.73, 0.3, 0.45)
        border.width: 3
    }
}
