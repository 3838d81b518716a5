import QtQuick
import Velmora

// A round icon button of the lobby's bars with its caption under it; a tap reaches its button.
Item {
    id: root
    property ButtonWidget widget: null
    property string glyph: ""
    property string picture: ""
    property color face: Theme.blue
    readonly property string label: widget ? widget.label : ""

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    enabled: widget ? widget.interactable : false
    width: 170
    height: 150

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: 100
        height: 100
        radius: 50
        scale: area.pressed ? 0.94 : 1
        border.width: Theme.border
        border.color: Theme.goldLight
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.face, 1.35) }
            GradientStop { position: 1; color: root.face }
        }
        Text {
            visible: root.picture === ""
            anchors.centerIn: parent
            text: root.glyph
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 48
            font.bold: true
        }
        Image {
            visible: root.picture !== ""
            anchors.centerIn: parent
            source: root.picture
            width: 66
            height: 66
            sourceSize: Qt.size(width, height)
        }
    }
    Text {
        anchors.top: disc.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: 40
        text: root.label
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 26
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontMinimum
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.widget.tap()
    }
}
