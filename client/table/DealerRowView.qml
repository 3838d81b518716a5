import QtQuick
import Velmora

// One dealer of the gallery: picture, name and price; a tap offers to change to this dealer.
Rectangle {
    id: root
    required property DealerRowObject row
    // The row as one unit of the view tests' overlap check.
    objectName: "DealerRowObject"

    radius: Theme.radiusSmall
    color: Theme.navyDeep
    border.color: Theme.goldDark
    border.width: 2

    UiImage { widget: root.row.imgDealer; x: 10; y: 10; width: parent.width - 20; height: parent.height - 110; radius: Theme.radiusSmall }
    UiText { widget: root.row.txtDealerName; x: 10; y: parent.height - 96; width: parent.width - 20; height: 44; font.pixelSize: Theme.fontSmall; font.bold: true }
    UiText { widget: root.row.txtDealerPrice; x: 10; y: parent.height - 52; width: parent.width - 20; height: 40; font.pixelSize: Theme.fontSmall; color: Theme.goldLight }
    MouseArea {
        property ButtonWidget widget: root.row.btnSetAsCurrentDealer
        objectName: widget.path
        anchors.fill: parent
        enabled: widget.interactable
        onClicked: widget.tap()
    }
}
