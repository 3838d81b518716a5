import QtQuick
import Velmora

// One hand of the rankings: three example cards, the hand's name and what it is.
Rectangle {
    id: root
    required property HandRankRowObject row
    // The row as one unit of the view tests' overlap check.
    objectName: "HandRankRowObject"

    height: 128
    radius: Theme.radiusSmall
    color: "#33000000"
    border.color: Theme.goldDark
    border.width: 1

    Row {
        x: 12; y: 10
        spacing: -18
        Repeater {
            model: root.row.imgCards
            delegate: UiImage { required property ImageWidget modelData; widget: modelData; width: 78; height: 108 }
        }
    }
    UiText {
        widget: root.row.txtHandName
        x: 230; y: 8; width: parent.width - 246; height: 44
        font.pixelSize: 30; font.bold: true
        color: Theme.goldLight
        horizontalAlignment: Text.AlignLeft
    }
    UiText {
        widget: root.row.txtHandDescription
        x: 230; y: 52; width: parent.width - 246; height: 68
        font.pixelSize: 24
        horizontalAlignment: Text.AlignLeft
    }
}
