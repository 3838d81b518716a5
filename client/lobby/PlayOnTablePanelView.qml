import QtQuick
import Velmora

// The running tables: game type tabs, class and mode choices, the list, refresh.
DialogFrame {
    id: root
    required property PlayOnTablePanel panel

    cardWidth: 1640
    cardHeight: 1000

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Play On Tables"
        closeButton: root.panel.btnClosePanel
    }

    Row {
        id: tabs
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 40
        spacing: 16
        Repeater {
            model: [[root.panel.btnNormal, root.panel.imgNormal, root.panel.txtNormal],
                    [root.panel.btnHukum, root.panel.imgHukum, root.panel.txtHukum]]
            delegate: Item {
                id: tab
                required property var modelData
                property ButtonWidget widget: modelData[0]
                objectName: widget.path
                visible: widget.visible
                width: 280
                height: 84
                UiImage { widget: tab.modelData[1]; anchors.fill: parent; radius: Theme.radiusSmall }
                UiText { widget: tab.modelData[2]; anchors.fill: parent; font.bold: true }
                MouseArea { anchors.fill: parent; onClicked: tab.widget.tap() }
            }
        }
    }

    UiButton {
        widget: root.panel.btnRefresh
        look: "blue"
        anchors.verticalCenter: tabs.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 40
        width: 260
        height: 84
        fontSize: Theme.fontSmall
    }

    Row {
        id: classes
        anchors.top: tabs.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: 40
        spacing: 16
        UiToggle { widget: root.panel.toggleUserTypeNewbie; width: 270 }
        UiToggle { widget: root.panel.toggleUserTypeJunior; width: 270 }
        UiToggle { widget: root.panel.toggleUserTypeAmateur; width: 290 }
        UiToggle { widget: root.panel.toggleUserTypeSenior; width: 270 }
    }
    Row {
        id: modes
        anchors.top: classes.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.leftMargin: 40
        spacing: 16
        UiToggle { widget: root.panel.toggleModeNormal; width: 270 }
        UiToggle { widget: root.panel.toggleModeBlind; width: 270 }
    }

    Row {
        id: header
        anchors.top: modes.bottom
        anchors.topMargin: 16
        anchors.left: list.left
        anchors.right: list.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        height: 44
        Repeater {
            model: [["Table", 0.2], ["Boot", 0.27], ["Max Bet", 0.27], ["Players", 0.26]]
            delegate: Text {
                required property var modelData
                width: parent ? parent.width * modelData[1] : 0
                height: parent ? parent.height : 0
                text: modelData[0]
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    ListView {
        id: list
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 40
        anchors.topMargin: 6
        clip: true
        spacing: 10
        model: root.panel.listPlayOnTableGameButton
        delegate: PlayOnTableGameRowButtonView {
            width: ListView.view.width
        }

        Text {
            anchors.centerIn: parent
            visible: list.count === 0
            text: "No running tables"
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }
}
