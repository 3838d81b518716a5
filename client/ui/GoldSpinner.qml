import QtQuick
import Velmora

// The busy indicator of the game: a ring of gold dots turning while `running`.
Item {
    id: root
    property bool running: true
    implicitWidth: 120
    implicitHeight: 120

    Repeater {
        model: 12
        Rectangle {
            id: dot
            required property int index
            readonly property real angle: dot.index * Math.PI / 6
            width: root.width * 0.14
            height: width
            radius: width / 2
            color: Theme.goldLight
            opacity: 0.25 + 0.75 * dot.index / 11
            x: root.width / 2 + Math.cos(dot.angle) * root.width * 0.4 - dot.width / 2
            y: root.height / 2 + Math.sin(dot.angle) * root.height * 0.4 - dot.height / 2
        }
    }

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
        running: root.running && root.visible
    }
}
