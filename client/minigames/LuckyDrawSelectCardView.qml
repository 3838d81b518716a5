import QtQuick
import Velmora

// One card to choose: its face, lit yellow with a gold rim while chosen (the face's tint).
Item {
    id: root
    property LuckyDrawSelectCardRowObject card: null
    readonly property bool chosen: card !== null && !Qt.colorEqual(card.imgCard.color, "white")

    width: 112
    height: 157
    y: chosen ? -16 : 0

    UiImage {
        widget: root.card.imgCard
        anchors.fill: parent
    }
    Rectangle {
        visible: root.chosen
        anchors.fill: parent
        anchors.margins: -5
        radius: 12
        color: Qt.rgba(root.card.imgCard.color.r, root.card.imgCard.color.g, root.card.imgCard.color.b, 0.3)
        border.width: 5
        border.color: root.card.imgCard.color
    }
    MouseArea {
        objectName: root.card.btnCard.path
        anchors.fill: parent
        onClicked: root.card.btnCard.tap()
    }
}
