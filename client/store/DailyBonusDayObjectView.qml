import QtQuick
import Velmora

// One day of the daily bonus: the day, the gift, its chips and diamonds, the dimming of a
// claimed day and the glowing mark of today.
Item {
    id: root
    required property DailyBonusDayObject row

    width: 184
    height: 330

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radiusSmall
        border.width: root.row.imgIconAnimation.visible ? 5 : 3
        border.color: root.row.imgIconAnimation.visible ? Theme.goldLight : Theme.goldDark
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.navyLight }
            GradientStop { position: 1; color: Theme.navy }
        }
    }
    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 6
        height: 58
        radius: Theme.radiusSmall - 4
        color: Theme.goldDark
        UiText {
            widget: root.row.txtDay
            anchors.fill: parent
            font.bold: true
            font.pixelSize: Theme.fontSmall
            color: Theme.goldLight
            wrapMode: Text.NoWrap
        }
    }
    UiImage {
        widget: root.row.dayGiftImage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        width: 104
        height: 104
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        spacing: 6
        Row {
            visible: root.row.txtChips.visible
            spacing: 6
            anchors.horizontalCenter: parent.horizontalCenter
            Image { source: "image://chips/1000"; width: 40; height: 40; sourceSize: Qt.size(80, 80) }
            UiText { widget: root.row.txtChips; width: 116; height: 40; font.pixelSize: Theme.fontSmall; font.bold: true; color: Theme.goldLight; wrapMode: Text.NoWrap; horizontalAlignment: Text.AlignLeft }
        }
        Row {
            visible: root.row.txtDiamond.visible
            spacing: 6
            anchors.horizontalCenter: parent.horizontalCenter
            Image { source: "image://badges/diamond"; width: 40; height: 40; sourceSize: Qt.size(80, 80) }
            UiText { widget: root.row.txtDiamond; width: 116; height: 40; font.pixelSize: Theme.fontSmall; font.bold: true; color: "#9fe3ff"; wrapMode: Text.NoWrap; horizontalAlignment: Text.AlignLeft }
        }
    }
    // The claimed day: dimmed, with a tick.
    Item {
        objectName: root.row.imgBlurPanel.path
        visible: root.row.imgBlurPanel.visible
        anchors.fill: parent
        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: "#b0000000" }
        Text {
            anchors.centerIn: parent
            text: "✔"
            color: Theme.green
            font.pixelSize: 96
            font.bold: true
        }
    }
    // Today: a pulsing glow and a star above the tile.
    Item {
        objectName: root.row.imgIconAnimation.path
        visible: root.row.imgIconAnimation.visible
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            anchors.margins: -8
            radius: Theme.radiusSmall + 8
            color: "transparent"
            border.width: 6
            border.color: Theme.goldLight
            SequentialAnimation on opacity {
                running: parent.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.25; duration: 700 }
                NumberAnimation { from: 0.25; to: 1; duration: 700 }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: -6
            text: "★"
            color: Theme.goldLight
            font.pixelSize: 52
        }
    }
}
