import QtQuick
import Velmora
import QtQuick.Controls

// Draws an InputWidget as a rounded field; typing reaches the widget as edits.
TextField {
    id: root
    property InputWidget widget: null

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    enabled: widget ? widget.interactable : false
    placeholderText: widget ? widget.placeholder : ""
    echoMode: widget && widget.password ? TextInput.Password : TextInput.Normal
    inputMethodHints: widget && widget.numeric ? Qt.ImhDigitsOnly : Qt.ImhNone
    maximumLength: widget ? widget.maxLength : 32767
    implicitWidth: 720
    implicitHeight: Theme.buttonHeight
    color: Theme.textDark
    placeholderTextColor: "#8a7a5a"
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    leftPadding: 28
    rightPadding: 28
    verticalAlignment: TextInput.AlignVCenter
    background: Rectangle {
        radius: Theme.radiusSmall
        color: "#fff8e6"
        border.width: Theme.border
        border.color: root.activeFocus ? Theme.gold : Theme.goldDark
    }

    onTextEdited: if (widget) widget.edit(text)
    onAccepted: if (widget) widget.submit()

    Component.onCompleted: if (widget) text = widget.text
    Connections {
        target: root.widget
        function onTextChanged() {
            if (root.text !== root.widget.text)
                root.text = root.widget.text
        }
    }
}
