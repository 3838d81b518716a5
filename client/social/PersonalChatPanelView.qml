import QtQuick
import Velmora

// The personal chat: the conversation, ready-made messages, the input and send.
DialogFrame {
    id: root
    required property PersonalChatPanel panel

    cardWidth: 1500
    cardHeight: 940

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Personal Chat"
        closeButton: root.panel.btnClose
    }

    Rectangle {
        id: historyBox
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.right: quick.left
        anchors.rightMargin: 30
        anchors.bottom: inputRow.top
        anchors.bottomMargin: 20
        radius: Theme.radiusSmall
        color: Theme.navyDeep
        border.color: Theme.goldDark
        border.width: 2
        Flickable {
            id: history
            objectName: "PersonalChatPanel/scrollRectChat"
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
        id: quick
        anchors.top: historyBox.top
        anchors.right: parent.right
        anchors.rightMargin: 40
        width: 360
        spacing: 12
        Repeater {
            model: root.panel.quickChatTexts
            delegate: Rectangle {
                id: quickButton
                required property string modelData
                width: 360
                height: 84
                radius: Theme.radiusSmall
                color: quickArea.pressed ? Theme.navyLight : Theme.navy
                border.width: 2
                border.color: Theme.goldDark
                Text {
                    anchors.fill: parent
                    anchors.margins: 12
                    text: quickButton.modelData
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.fontMinimum
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                MouseArea {
                    id: quickArea
                    anchors.fill: parent
                    onClicked: root.panel.SendQuickChat(quickButton.modelData)
                }
            }
        }
    }

    Row {
        id: inputRow
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        spacing: 20
        UiInput { widget: root.panel.inputChat; width: 1110 }
        UiButton { widget: root.panel.btnSend; look: "green"; width: 290 }
    }
}
