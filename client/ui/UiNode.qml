import QtQuick
import Velmora

// Places its content by a NodeWidget: centred on the node's canvas position, scaled and rotated
// by it. Give it a size; its children are the node's look.
Item {
    id: root
    property NodeWidget widget: null

    objectName: widget ? widget.path : ""
    visible: widget ? widget.visible : false
    x: widget ? widget.position.x - width / 2 : 0
    y: widget ? widget.position.y - height / 2 : 0
    scale: widget ? widget.scale : 1
    rotation: widget ? widget.rotation : 0
    transform: Rotation {
        origin.x: root.width / 2
        origin.y: root.height / 2
        axis { x: 0; y: 1; z: 0 }
        angle: root.widget ? root.widget.turn : 0
    }
}
