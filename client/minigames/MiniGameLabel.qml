import QtQuick
import Velmora

// A caption over a value in a mini game's side boxes.
Text {
    color: Theme.textDim
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.fontMinimum
}
