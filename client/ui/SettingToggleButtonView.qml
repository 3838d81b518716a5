import QtQuick
import Velmora

// A settings switch: its label, and the pill of imgOn or imgOff.
Item {
    id: root
    property SettingToggleButton widget: null
    property string label: ""

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    enabled: widget ? widget.interactable : false
    implicitWidth: 760
    implicitHeight: 110

    Text {
        anchors.left: parent.left
        anchors.right: pill.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontMinimum
        elide: Text.ElideRight
    }

    Item {
        id: pill
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 84
        width: 168

        UiImage {
            anchors.fill: parent
            widget: root.widget ? root.widget.imgOn : null
            radius: height / 2
        }
        UiImage {
            anchors.fill: parent
            widget: root.widget ? root.widget.imgOff : null
            radius: height / 2
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "transparent"
            border.width: Theme.border
            border.color: root.widget && root.widget.isOn ? Theme.goldLight : Theme.goldDark
        }
        Rectangle {
            width: parent.height - 16
            height: width
            radius: width / 2
            y: 8
            x: root.widget && root.widget.isOn ? parent.width - width - 8 : 8
            color: Theme.goldLight
            border.color: Theme.goldDark
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: root.widget && root.widget.isOn ? "ON" : "OFF"
                color: Theme.textDark
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.widget.tap()
    }
}
