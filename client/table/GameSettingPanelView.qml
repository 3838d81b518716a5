import QtQuick
import Velmora

// The table's settings pop-up: three switches and the links.
DialogFrame {
    id: root
    required property GameSettingPanel panel

    cardWidth: 1240
    cardHeight: 760

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Settings"
        closeButton: root.panel.btnClose
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 190
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        SettingToggleButtonView { widget: root.panel.btnSound; label: "Sound" }
        SettingToggleButtonView { widget: root.panel.btnNotification; label: "Notification Sound" }
        SettingToggleButtonView { widget: root.panel.btnVibration; label: "Vibration" }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 56
        spacing: 28
        UiButton { widget: root.panel.btnPrivacyPolicy; look: "blue"; width: 340; fontSize: Theme.fontSmall }
        UiButton { widget: root.panel.btnTermsOfService; look: "blue"; width: 340; fontSize: Theme.fontSmall }
        UiButton { widget: root.panel.btnCustomerCare; look: "blue"; width: 340; fontSize: Theme.fontSmall }
    }
}
