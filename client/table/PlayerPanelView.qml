import QtQuick
import Velmora

// One place at the table: the sit-here or invite button of an empty place, or the seat.
UiNode {
    id: root
    required property PlayerPanel slotPanel

    widget: slotPanel.transformPlayerPanel
    width: TableLayout.seatSize.width
    height: TableLayout.seatSize.height

    UiButton {
        widget: root.slotPanel.btnSitHere
        look: "green"
        width: 190
        height: 70
        fontSize: Theme.fontSmall
        anchors.centerIn: parent
    }
    UiButton {
        widget: root.slotPanel.btnInvite
        look: "blue"
        width: 190
        height: 70
        fontSize: Theme.fontSmall
        anchors.centerIn: parent
    }
    TeenPattiPlayerView {
        seat: root.slotPanel.teenPattiPlayer
        anchors.fill: parent
        slotCentre: root.widget.position
    }
}
