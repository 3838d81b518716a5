import QtQuick
import Velmora

// The debug log viewer of test builds: a small tab hanging from the top edge that opens the last
// lines of the log.
Item {
    id: root
    required property UIManager manager
    width: root.manager.reporterExpanded ? 1400 : 110
    height: root.manager.reporterExpanded ? 520 : 44

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: "#e6000000"
        border.color: Theme.goldDark
        border.width: 2
    }
    Text {
        visible: !root.manager.reporterExpanded
        anchors.centerIn: parent
        text: "LOG"
        color: Theme.gold
        font.family: "monospace"
        font.pixelSize: 24
        font.bold: true
    }
    Text {
        visible: root.manager.reporterExpanded
        anchors.fill: parent
        anchors.margins: 16
        text: root.manager.reporterText
        textFormat: Text.PlainText
        color: "#d8f5d0"
        font.family: "monospace"
        font.pixelSize: 20
        wrapMode: Text.WrapAnywhere
        elide: Text.ElideLeft
        clip: true
        verticalAlignment: Text.AlignBottom
    }
    MouseArea {
        objectName: "reporter/btnToggleReporter"
        anchors.fill: parent
        onClicked: root.manager.ToggleReporter()
    }
}
