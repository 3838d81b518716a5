import QtQuick
import Velmora

// The objects flying above the panels, each drawn by its template.
Item {
    id: root
    required property FlyingLayer flyingLayer

    Repeater {
        model: root.flyingLayer
        delegate: Loader {
            required property FlyingObject row
            Component.onCompleted: setSource(row.templateUrl, { "flying": row })
        }
    }
}
