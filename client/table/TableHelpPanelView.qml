import QtQuick
import Velmora

// The rules: hand rankings with example hands on the left, how a round goes on the right.
DialogFrame {
    id: root
    required property TableHelpPanel panel

    cardWidth: 1760
    cardHeight: 980

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "How to Play"
        closeButton: root.panel.btnClose
    }

    ListView {
        id: hands
        x: 40; y: 170
        width: 860; height: parent.height - 210
        clip: true
        spacing: 10
        model: root.panel.handRows
        delegate: HandRankRowView { width: hands.width }
        Connections {
            target: root.panel.handRows
            function onScrollToTopRequested() { hands.positionViewAtBeginning() }
        }
    }

    Flickable {
        id: rules
        x: 930; y: 170
        width: parent.width - 970; height: parent.height - 210
        clip: true
        contentHeight: rulesText.paintedHeight
        UiText {
            id: rulesText
            widget: root.panel.txtRules
            width: rules.width
            fontSizeMode: Text.FixedSize
            font.pixelSize: 26
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
        }
    }
}
