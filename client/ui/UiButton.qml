import QtQuick
import Velmora

// Draws a ButtonWidget as a rounded button; a tap reaches the widget (and so the panel's
// handler) only while it is visible and interactable. A button whose label is a text widget of
// its own (the dialogs' txtOKButton, ...) shows that widget's text, and its label goes by that
// widget's path.
Item {
    id: root
    property ButtonWidget widget: null
    property TextWidget labelText: null
    // "gold", "green", "red", "blue" or "plain"
    property string look: "gold"
    property string label: labelText ? labelText.plainText : (widget ? widget.label : "")
    property string icon: ""
    property int fontSize: Theme.fontBody

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    enabled: widget ? widget.interactable : false
    implicitWidth: Theme.buttonWidth
    implicitHeight: Theme.buttonHeight

    readonly property var palette: ({
        "gold": [Theme.goldLight, Theme.gold, Theme.goldDark, Theme.textDark],
        "green": ["#4cd27c", Theme.green, Theme.greenDark, Theme.text],
        "red": ["#ef6258", Theme.red, Theme.redDark, Theme.text],
        "blue": ["#5b92e8", Theme.blue, Theme.blueDark, Theme.text],
        "plain": [Theme.navyLight, Theme.navy, Theme.navyDeep, Theme.text]
    })[look] || [Theme.goldLight, Theme.gold, Theme.goldDark, Theme.textDark]

    Rectangle {
        anchors.fill: parent
        radius: Math.min(height / 2, Theme.radius)
        opacity: root.enabled ? 1 : 0.45
        border.width: Theme.border
        border.color: root.palette[2]
        scale: area.pressed ? 0.96 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: root.palette[0] }
            GradientStop { position: 1; color: root.palette[1] }
        }

        Row {
            anchors.centerIn: parent
            spacing: 12
            width: Math.min(implicitWidth, parent.width - 32)

            Image {
                visible: root.icon !== ""
                source: root.icon
                height: root.height * 0.55
                width: height
                sourceSize: Qt.size(width, height)
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: root.labelText ? root.labelText.path : ""
                text: root.label
                textFormat: Text.PlainText
                visible: text !== ""
                color: root.palette[3]
                font.family: Theme.fontFamily
                font.pixelSize: root.fontSize
                font.bold: true
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontMinimum
                width: Math.min(implicitWidth, root.width - 32 - (root.icon !== "" ? root.height * 0.55 + 12 : 0))
                height: root.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.widget.tap()
        onPressed: root.widget.press()
        onReleased: root.widget.release()
        onCanceled: root.widget.release()
    }
}
