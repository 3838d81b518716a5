import QtQuick

// The objects flying above the panels, each drawn by its template.
Item {
    id: root
    required property FlyingLayer layer

    Repeater {
        model: root.layer
        delegate: Loader {
            required property FlyingObject row
            Component.onCompleted: setSource(row.templateUrl, { "flying": row })
        }
    }
}
