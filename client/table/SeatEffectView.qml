import QtQuick
import Velmora

// The packed or time-out mark that flashes over a seat (RoundFlow::SeatEffect): a ribbon with
// the flying object's label.
UiNode {
    id: root
    required property FlyingObject flying

    widget: flying.node
    width: flying.size.width
    height: flying.size.height

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "#e6a3241c"
        border.width: 3
        border.color: Theme.goldLight
        Text {
            anchors.fill: parent
            anchors.margins: 8
            text: root.flying.label
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontMinimum
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    SequentialAnimation on scale {
        running: root.visible
        NumberAnimation { from: 0.6; to: 1.1; duration: 180 }
        NumberAnimation { to: 1.0; duration: 120 }
    }
}
