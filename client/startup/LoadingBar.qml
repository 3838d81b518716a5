import QtQuick
import Velmora

// The loading bar: a wooden trough filled in gold by its widget's fill amount.
Rectangle {
    id: root
    property ImageWidget widget: null

    height: 56
    radius: height / 2
    color: Theme.woodDark
    border.width: Theme.border
    border.color: Theme.goldDark

    Rectangle {
        objectName: root.widget ? root.widget.path : ""
        visible: root.widget ? root.widget.visible : false
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 8
        height: parent.height - 16
        width: Math.max(height, (parent.width - 16) * (root.widget ? root.widget.fillAmount : 0))
        opacity: root.widget && root.widget.fillAmount > 0 ? 1 : 0
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.gold }
        }
    }
}
