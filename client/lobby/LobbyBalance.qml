import QtQuick
import Velmora

// A balance pill of the top bar: an icon and the amount.
Rectangle {
    id: root
    property TextWidget value: null
    property string picture: ""
    // The "+" that opens the store on this balance's tab.
    property ButtonWidget store: null

    width: 400
    height: 84
    radius: height / 2
    color: Theme.navyDeep
    border.width: 3
    border.color: Theme.goldDark

    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 70
        height: 70
        source: root.picture
        sourceSize: Qt.size(width, height)
    }
    UiText {
        widget: root.value
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: plus.left
        anchors.rightMargin: 12
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 40
        font.bold: true
        color: Theme.goldLight
        wrapMode: Text.NoWrap
    }
    UiButton {
        id: plus
        widget: root.store
        label: "+"
        look: "green"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 68
        fontSize: 44
    }
}
