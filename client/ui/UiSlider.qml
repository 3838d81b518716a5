import QtQuick
import Velmora
import QtQuick.Controls

// Draws a SliderWidget; dragging reaches the widget as moves.
Slider {
    id: root
    property SliderWidget widget: null

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    enabled: widget ? widget.interactable : false
    from: widget ? widget.minimum : 0
    to: widget ? widget.maximum : 1
    value: widget ? widget.value : 0
    implicitWidth: 600
    implicitHeight: 80

    onMoved: if (widget) widget.move(value)

    background: Rectangle {
        x: root.leftPadding
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.availableWidth
        height: 16
        radius: 8
        color: Theme.navyDeep
        border.color: Theme.goldDark
        border.width: 2
        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 8
            color: Theme.gold
        }
    }
    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: 56
        height: 56
        radius: 28
        color: Theme.goldLight
        border.color: Theme.goldDark
        border.width: Theme.border
    }
}
