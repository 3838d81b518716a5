import QtQuick
import Velmora

// The card of the account pop-ups: a title ribbon with a close button and a column of fields.
DialogFrame {
    id: root
    property string title: ""
    property ButtonWidget closeButton: null
    default property alias fields: column.data
    // The card's height that ends just below the shown fields, for cards whose fields come and go.
    readonly property real fittedHeight: column.y + column.height + 70

    cardWidth: 1240
    cardHeight: 900

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: root.title
        closeButton: root.closeButton
    }

    Column {
        id: column
        anchors.top: parent.top
        anchors.topMargin: 190
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 22
    }
}
