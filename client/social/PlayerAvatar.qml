import QtQuick
import Velmora

// A player's picture in a gold ring, with the online dot at its lower right when given.
Item {
    id: root
    property ImageWidget picture: null
    property ImageWidget statusDot: null

    width: 100
    height: 100

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.navyDeep
        border.width: 3
        border.color: Theme.goldDark
    }
    UiImage {
        widget: root.picture
        anchors.fill: parent
        anchors.margins: 6
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        property ImageWidget widget: root.statusDot
        objectName: root.statusDot ? root.statusDot.path : ""
        visible: root.statusDot !== null && root.statusDot.visible
        width: 30
        height: 30
        radius: 15
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -4
        color: root.statusDot ? root.statusDot.color : "white"
        border.width: 3
        border.color: Theme.navyDeep
    }
}
