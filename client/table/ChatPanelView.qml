import QtQuick
import Velmora

// The chat pop-up: the history above, the quick lines on the right, the input and send below.
DialogFrame {
    id: root
    required property ChatPanel panel

    cardWidth: 1500
    cardHeight: 900

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: root.panel.txtChatTitle.plainText
        closeButton: root.panel.btnCloseChatPanel
    }

    Rectangle {
        x: 40; y: 170
        width: 960; height: 560
        radius: Theme.radiusSmall
        color: Theme.navyDeep
        border.color: Theme.goldDark
        border.width: 2
        Flickable {
            id: history
            objectName: "ChatPanel/scrollRectChat"
            anchors.fill: parent
            anchors.margins: 16
            clip: true
            contentHeight: historyText.paintedHeight
            UiText {
                id: historyText
                widget: root.panel.txtChatHistory
                width: history.width
                fontSizeMode: Text.FixedSize
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
            }
            function toBottom() { contentY = Math.max(0, contentHeight - height) }
        }
        Connections {
            target: root.panel
            function onScrollToBottomRequested() { Qt.callLater(history.toBottom) }
        }
    }

    Column {
        x: 1030; y: 170
        width: 430
        spacing: 12
        Repeater {
            model: root.panel.quickChatTexts
            delegate: QuickChatButton { required property string modelData; text: modelData; width: 430; onTapped: root.panel.SendQuickChat(modelData) }
        }
    }

    UiInput { widget: root.panel.inputChat; x: 40; y: 760; width: 960; height: 96 }
    UiButton { widget: root.panel.btnSendChat; look: "green"; x: 1030; y: 760; width: 430; height: 96 }
}
