import QtQuick
import Velmora

// A seat's three cards: the closed ones in their holder, the open ones above them (scaled up).
Item {
    id: root
    required property TeenPattiPlayer seat

    width: 130
    height: 84

    UiNode {
        widget: root.seat.cardHolder
        anchors.fill: parent
        x: 0
        y: 0
        scale: 1
        UiNode {
            widget: root.seat.transformCardContainer
            anchors.fill: parent
            x: 0
            y: 0
            scale: 1
            Repeater {
                model: root.seat.playerCards
                UiImage {
                    required property ImageWidget modelData
                    required property int index
                    widget: modelData
                    width: 60
                    height: 84
                    x: index * 35
                    rotation: (index - 1) * 8
                }
            }
        }
    }

    Item {
        property NodeWidget widget: root.seat.transformOpenCardContainer
        visible: widget.visible
        objectName: widget.path
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        scale: widget.scale * 0.75
        Repeater {
            model: root.seat.playerOpenCards
            UiImage {
                required property ImageWidget modelData
                required property int index
                widget: modelData
                visible: modelData.picture !== ""
                width: 60
                height: 84
                x: index * 35
                rotation: (index - 1) * 8
            }
        }
    }
}
