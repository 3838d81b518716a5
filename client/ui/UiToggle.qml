import QtQuick
import Velmora

// Draws a ToggleWidget as a labelled on/off pill.
Item {
    id: root
    property ToggleWidget widget: null

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    enabled: widget ? widget.interactable : false
    implicitWidth: 360
    implicitHeight: 80

    readonly property bool on: widget ? widget.checked : false

    Text {
        anchors.left: parent.left
        anchors.right: pill.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: root.widget ? root.widget.label : ""
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontMinimum
        elide: Text.ElideRight
    }

    Rectangle {
        id: pill
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: root.height * 0.8
        width: height * 1.9
        radius: height / 2
        opacity: root.enabled ? 1 : 0.45
        color: root.on ? Theme.green : Theme.navyDeep
        border.width: Theme.border
        border.color: root.on ? Theme.goldLight : Theme.goldDark

        Rectangle {
            width: parent.height - 12
            height: width
            radius: width / 2
            y: 6
            x: root.on ? parent.width - width - 6 : 6
            color: Theme.goldLight
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.widget.tap()
    }
}
