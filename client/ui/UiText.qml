import QtQuick
import Velmora

// Draws a TextWidget: the app's markup as styled text (outside text already escaped), shrunk to
// fit its box rather than cut off.
Text {
    id: root
    property TextWidget widget: null

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    text: widget ? widget.styledText : ""
    textFormat: Text.StyledText
    color: widget && widget.hasColor ? widget.color : Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.fontMinimum
    wrapMode: Text.WordWrap
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
}
