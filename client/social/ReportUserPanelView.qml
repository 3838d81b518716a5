import QtQuick
import Velmora

// The report: the reason popup with its three choices, and the message popup of the Other reason.
DialogFrame {
    id: root
    required property ReportUserPanel panel

    cardWidth: 1100
    cardHeight: 700

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Report Player"
        closeButton: root.panel.btnClose
    }

    Item {
        property NodeWidget widget: root.panel.panelTogglePopup
        objectName: widget.path
        visible: widget.visible
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 60

        Column {
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: 760
            spacing: 20
            UiToggle { widget: root.panel.toggleAbusing; width: parent.width; height: 90 }
            UiToggle { widget: root.panel.toggleInAppropriateProfilePicture; width: parent.width; height: 90 }
            UiToggle { widget: root.panel.toggleOther; width: parent.width; height: 90 }
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            UiButton { widget: root.panel.btnNext; look: "blue"; width: 280; height: 96 }
            UiButton { widget: root.panel.btnReport; look: "red"; width: 280; height: 96 }
        }
    }

    Item {
        property NodeWidget widget: root.panel.panelOtherPopup
        objectName: widget.path
        visible: widget.visible
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 60

        UiInput {
            widget: root.panel.inputOtherReport
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: 880
            height: 220
            verticalAlignment: TextInput.AlignTop
            topPadding: 24
            wrapMode: TextInput.Wrap
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            UiButton { widget: root.panel.btnBack; look: "plain"; width: 280; height: 96 }
            UiButton { widget: root.panel.btnSendReport; look: "red"; width: 280; height: 96 }
        }
    }
}
