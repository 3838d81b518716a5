import QtQuick
import Velmora

// The side-show request between the two players concerned, over the middle of the table: the
// message, the seconds given to answer and, for the asked player, accept and deny.
Item {
    id: root
    required property SideShowRequestPanel panel

    objectName: "SideShowRequestPanel"
    visible: panel.shown
    // Between the upper seats.
    width: 540
    height: panel.panelButtons.visible ? 250 : 150
    x: (Theme.canvasWidth - width) / 2
    y: 385

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "#e60c1424"
        border.width: Theme.border
        border.color: Theme.gold
    }

    UiText {
        widget: root.panel.txtSideShowMessage
        x: 24
        y: 18
        width: parent.width - 24 - timerBadge.width - 40
        height: 96
        font.pixelSize: Theme.fontSmall
    }

    Rectangle {
        id: timerBadge
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 30
        width: 72
        height: 72
        radius: 36
        color: Theme.navyDeep
        border.color: Theme.goldLight
        border.width: 3
        UiText {
            widget: root.panel.txtTimer
            anchors.fill: parent
            anchors.margins: 8
            color: Theme.goldLight
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }

    Row {
        objectName: root.panel.panelButtons.path
        visible: root.panel.panelButtons.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        spacing: 30
        UiButton { widget: root.panel.btnAccept; look: "green"; width: 220; height: 80 }
        UiButton { widget: root.panel.btnDenied; look: "red"; width: 220; height: 80 }
    }
}
