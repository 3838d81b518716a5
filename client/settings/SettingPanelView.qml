import QtQuick
import Velmora

// The settings pop-up: three switches, the links, logout.
DialogFrame {
    id: root
    required property SettingPanel panel

    cardWidth: 1240
    cardHeight: 900

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Settings"
        closeButton: root.panel.btnCloseSettings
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
        anchors.bottom: logout.top
        anchors.bottomMargin: 36
        spacing: 28

        UiButton { widget: root.panel.btnPrivacyPolicy; look: "blue"; width: 340; fontSize: Theme.fontSmall }
        UiButton { widget: root.panel.btnTermsOfService; look: "blue"; width: 340; fontSize: Theme.fontSmall }
        UiButton { widget: root.panel.btnCustomerCare; look: "blue"; width: 340; fontSize: Theme.fontSmall }
    }

    Item {
        id: logout
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 56
        width: 520
        height: Theme.buttonHeight

        UiButton { anchors.fill: parent; widget: root.panel.btnSimpleLogout; look: "red" }
        UiButton { anchors.fill: parent; widget: root.panel.btnFacebookLogout; look: "blue" }
    }

    UiImage {
        widget: root.panel.imgSample
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 40
        width: 160
        height: 200
    }
}
