import QtQuick
import Velmora

// One High-Low card: its face or back, on a soft shadow.
Item {
    id: root
    property ImageWidget image: null

    width: 260
    height: 364

    Rectangle {
        anchors.fill: parent
        anchors.margins: -6
        radius: 22
        color: "#55000000"
    }
    UiImage {
        widget: root.image
        anchors.fill: parent
    }
}
