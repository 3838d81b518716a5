import QtQuick
import Velmora

// One winner: rank, picture, name and the chips won.
Rectangle {
    id: root
    property LuckyDrawWinnerRowObject winner: null

    height: 116
    radius: Theme.radiusSmall
    color: "#66081430"
    border.width: 2
    border.color: Theme.goldDark

    UiText {
        widget: root.winner.txtRank
        x: 16
        width: 120
        height: parent.height
        font.pixelSize: Theme.fontLarge
        font.bold: true
        color: Theme.goldLight
        wrapMode: Text.NoWrap
    }
    UiImage {
        widget: root.winner.imgProfilePicture
        x: 150
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        height: 92
    }
    UiText {
        widget: root.winner.txtPlayerName
        x: 270
        width: 560
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Theme.fontBody
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Image {
        x: 850
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        source: "image://chips/1000"
        sourceSize: Qt.size(width, height)
    }
    UiText {
        widget: root.winner.txtWinningChips
        x: 930
        width: parent.width - 950
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Theme.fontBody
        font.bold: true
        color: Theme.goldLight
        wrapMode: Text.NoWrap
    }
}
