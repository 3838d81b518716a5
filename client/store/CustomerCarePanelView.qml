import QtQuick
import Velmora

// The customer-care chat: the conversation, the message field with its attachment and send
// buttons, and the preview of a picture before it is sent.
DialogFrame {
    id: root
    required property CustomerCarePanel panel

    cardWidth: 1500
    cardHeight: 940

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Customer Care"
        closeButton: root.panel.btnClose
    }

    Rectangle {
        id: chatBox
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: inputRow.top
        anchors.margins: 40
        anchors.topMargin: 24
        radius: Theme.radiusSmall
        color: Theme.navyDeep
        border.width: 2
        border.color: Theme.goldDark

        Text {
            anchors.centerIn: parent
            visible: root.panel.txtChatHistory.text.length === 0
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Write to us about anything: a payment, a table, your account. Our team answers here."
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }

        Flickable {
            id: chat
            anchors.fill: parent
            anchors.margins: 24
            clip: true
            contentWidth: width
            contentHeight: history.height
            boundsBehavior: Flickable.StopAtBounds

            UiText {
                id: history
                widget: root.panel.txtChatHistory
                width: chat.width
                height: Math.max(implicitHeight, 1)
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
                fontSizeMode: Text.FixedSize
                font.pixelSize: Theme.fontSmall
            }

            function toBottom() {
                contentY = Math.max(0, contentHeight - height)
            }
        }
        Connections {
            target: root.panel
            function onScrollRectChatToBottom() {
                Qt.callLater(chat.toBottom)
            }
        }
    }

    Row {
        id: inputRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 40
        spacing: 20
        height: Theme.buttonHeight

        UiButton {
            widget: root.panel.btnAttachment
            look: "blue"
            label: "📎"
            width: Theme.buttonHeight
            height: Theme.buttonHeight
        }
        UiInput {
            widget: root.panel.inputChat
            width: parent.width - Theme.buttonHeight - 260 - 2 * parent.spacing
        }
        UiButton {
            widget: root.panel.btnSend
            look: "green"
            width: 260
        }
    }

    // The picture chosen, before it is sent.
    Item {
        objectName: root.panel.panelTempImage.path
        visible: root.panel.panelTempImage.visible
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius * 1.5
            color: "#e6081430"
            MouseArea { anchors.fill: parent }
        }
        UiImage {
            widget: root.panel.imgAttachmentFile
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: parent.width - 160
            height: parent.height - 60 - Theme.buttonHeight - 100
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            spacing: 40
            UiButton { widget: root.panel.btnCloseTempImage; look: "red"; width: 300 }
            UiButton { widget: root.panel.btnSendAttachment; look: "green"; width: 300 }
        }
    }
}
