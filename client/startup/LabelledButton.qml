import Velmora

// A button whose label is a text widget of its panel (a localised text).
UiButton {
    id: root
    property TextWidget text: null
    property ButtonWidget button: null

    widget: button
    label: ""
    width: 560
    height: 120

    UiText {
        widget: root.text
        anchors.fill: parent
        anchors.margins: 16
        color: root.look === "gold" ? Theme.textDark : Theme.text
        font.bold: true
        font.pixelSize: Theme.fontLarge
    }
}
