import QtQuick
import Velmora

// Draws an ImageWidget: its picture, cut to its fill amount (left to right, or bottom to top when
// `vertical`), a spinner while the picture loads. Without a picture the widget's colour fills the
// box (bars, dots).
Item {
    id: root
    property ImageWidget widget: null
    property bool vertical: false
    property int fillMode: Image.PreserveAspectFit
    property real radius: 0

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false

    Item {
        id: cut
        clip: root.widget !== null && root.widget.fillAmount < 1
        width: root.vertical ? root.width : root.width * (root.widget ? root.widget.fillAmount : 1)
        height: root.vertical ? root.height * (root.widget ? root.widget.fillAmount : 1) : root.height
        anchors.left: parent.left
        anchors.bottom: parent.bottom

        Image {
            visible: source != ""
            width: root.width
            height: root.height
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            source: root.widget ? root.widget.picture : ""
            sourceSize: Qt.size(Math.max(1, root.width), Math.max(1, root.height))
            fillMode: root.fillMode
            smooth: true
            asynchronous: false
        }
        Rectangle {
            visible: root.widget !== null && root.widget.picture === ""
            width: root.width
            height: root.height
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            radius: root.radius
            color: root.widget ? root.widget.color : "transparent"
        }
    }

    GoldSpinner {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.6
        height: width
        running: root.widget !== null && root.widget.loading
        visible: running
    }
}
