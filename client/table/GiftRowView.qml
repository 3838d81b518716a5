import QtQuick
import Velmora

// One gift of the store; a tap selects it and the mark shows around it.
Rectangle {
    id: root
    required property GiftRowObject row
    // The row as one unit of the view tests' overlap check.
    objectName: "GiftRowObject"

    radius: Theme.radiusSmall
    color: Theme.navyDeep
    border.color: root.row.imgSelection.visible ? Theme.goldLight : Theme.goldDark
    border.width: root.row.imgSelection.visible ? 6 : 2

    UiImage { widget: root.row.imgGift; anchors.fill: parent; anchors.margins: 18 }
    Item {
        objectName: root.row.imgSelection.path
        visible: root.row.imgSelection.visible
        anchors.fill: parent
    }
    MouseArea {
        property ButtonWidget widget: root.row.btnSendGift
        objectName: widget.path
        anchors.fill: parent
        enabled: widget.interactable
        onClicked: widget.tap()
    }
}
