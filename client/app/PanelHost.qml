import QtQuick
import Velmora

// Holds one panel's view on the canvas: made once, shown while its panel is, stacked by the
// panel's place.
Loader {
    id: root
    required property Panel panel
    required property url view

    anchors.fill: parent
    z: panel.z
    visible: panel.shown
    Component.onCompleted: setSource(view, { "panel": panel })
}
