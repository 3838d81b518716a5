import QtQuick
import Velmora

// Holds one panel's view on the canvas, shown while its panel is, stacked by the panel's place.
// A dialog's view is made at once; a panel's view when the panel first shows (a panel never shown
// costs neither start-up time nor memory), and kept from then on.
Loader {
    id: root
    required property Panel panel
    required property url view
    required property bool dialog

    anchors.fill: parent
    z: panel.z
    visible: panel.shown

    function make() {
        if (root.status === Loader.Null)
            root.setSource(root.view, { "panel": root.panel })
    }

    Component.onCompleted: {
        if (root.dialog || root.panel.shown)
            root.make()
        else
            root.panel.aboutToShow.connect(root.make)
    }
}
