import QtQuick
import Velmora

// The desktop image picker: a folder's sub-folders and pictures, the chosen file's path.
DialogFrame {
    id: root
    required property PictureFileDialog panel

    cardWidth: 1300
    cardHeight: 940

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: root.panel.txtTitle.plainText
    }

    Row {
        id: folderRow
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        spacing: 20
        UiButton { widget: root.panel.btnUp; look: "plain"; width: 160 }
        UiText {
            widget: root.panel.txtFolder
            width: parent.width - 180
            height: Theme.buttonHeight
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.NoWrap
            elide: Text.ElideLeft
            fontSizeMode: Text.FixedSize
        }
    }

    ListView {
        id: list
        anchors.top: folderRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: pathRow.top
        anchors.margins: 40
        anchors.topMargin: 16
        clip: true
        spacing: 6
        model: root.panel.listEntries
        delegate: Rectangle {
            id: entry
            required property PictureFileEntry row
            objectName: row.btnEntry.path
            width: ListView.view.width
            height: 64
            radius: 10
            color: area.pressed ? Theme.navyLight : Theme.navy
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                text: (entry.row.isFolder ? "📁  " : "🖼  ") + entry.row.txtName.plainText
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
                width: parent.width - 40
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: entry.row.btnEntry.tap() }
        }
        Text {
            anchors.centerIn: parent
            visible: list.count === 0
            text: "No pictures in this folder"
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }

    Column {
        id: pathRow
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        UiInput { widget: root.panel.inptPath; width: 1180 }
        UiText { widget: root.panel.txtError; width: 1180; height: 40; color: "#ff8a80"; font.pixelSize: Theme.fontSmall }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40
            UiButton { widget: root.panel.btnCancel; width: 360; look: "plain" }
            UiButton { widget: root.panel.btnChoose; width: 360; look: "green" }
        }
    }
}
