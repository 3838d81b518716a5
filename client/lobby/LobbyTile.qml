import QtQuick
import Velmora

// A large table-choice tile of the lobby: a logo, a title and a line under it; a tap reaches
// its button.
Item {
    id: root
    property ButtonWidget widget: null
    property string picture: ""
    property string subtitle: ""
    property color faceTop: Theme.navyLight
    property color faceBottom: Theme.navyDeep
    property int titleSize: Theme.fontLarge
    property color titleColor: Theme.goldLight
    property color subtitleColor: Theme.textDim
    readonly property string label: widget ? widget.label : ""

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    enabled: widget ? widget.interactable : false

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        scale: area.pressed ? 0.97 : 1
        border.width: Theme.border
        border.color: Theme.gold
        gradient: Gradient {
            GradientStop { position: 0; color: root.faceTop }
            GradientStop { position: 1; color: root.faceBottom }
        }

        Image {
            id: logo
            source: root.picture
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: parent.height * 0.08
            height: parent.height * 0.5
            width: height
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: title
            anchors.top: logo.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 40
            height: parent.height * 0.2
            text: root.label
            color: root.titleColor
            font.family: Theme.fontFamily
            font.pixelSize: root.titleSize
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontMinimum
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            anchors.top: title.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 40
            height: parent.height * 0.12
            text: root.subtitle
            color: root.subtitleColor
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontMinimum
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.widget.tap()
    }
}
