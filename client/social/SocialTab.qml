import QtQuick
import Velmora

// A tab of the social lists: gold while its highlight shows, blue otherwise.
Item {
    id: root
    property ButtonWidget widget: null
    property ImageWidget highlight: null
    readonly property bool selected: highlight !== null && highlight.visible

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    width: 330
    height: 84

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: root.selected ? Theme.gold : Theme.navyLight
        border.width: 2
        border.color: root.selected ? Theme.goldLight : Theme.goldDark
    }
    Item {
        property ImageWidget widget: root.highlight
        objectName: root.highlight ? root.highlight.path : ""
        visible: root.selected
        anchors.fill: parent
    }
    Text {
        anchors.fill: parent
        anchors.margins: 12
        text: root.widget ? root.widget.label : ""
        color: root.selected ? Theme.textDark : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontMinimum
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.widget.tap()
    }
}
