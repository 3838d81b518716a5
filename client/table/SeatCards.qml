import QtQuick
import Velmora

// A seat's three cards around `centre`: the closed ones in their holder, each in its place of
// TableLayout (where the dealt card lands), and the open ones over them, scaled up.
Item {
    id: root
    required property TeenPattiPlayer seat
    property point centre: Qt.point(0, 0)

    readonly property size card: TableLayout.cardSize

    width: card.width + 2 * TableLayout.cardOffset(2).x
    height: card.height
    x: centre.x - width / 2
    y: centre.y - height / 2

    component FannedCard: UiImage {
        required property int index
        width: root.card.width
        height: root.card.height
        x: root.width / 2 + TableLayout.cardOffset(index).x - width / 2
        y: root.height / 2 + TableLayout.cardOffset(index).y - height / 2
        rotation: TableLayout.cardRotation(index)
    }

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
                FannedCard {
                    required property ImageWidget modelData
                    widget: modelData
                }
            }
        }
    }

    Item {
        property NodeWidget widget: root.seat.transformOpenCardContainer
        visible: widget.visible
        objectName: widget.path
        anchors.fill: parent
        scale: widget.scale * 0.75
        Repeater {
            model: root.seat.playerOpenCards
            FannedCard {
                required property ImageWidget modelData
                widget: modelData
                visible: modelData.picture !== ""
            }
        }
    }
}
