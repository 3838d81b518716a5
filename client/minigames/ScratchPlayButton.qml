import QtQuick
import Velmora

// The play button of the scratch card game: "Play For" with the diamond and the fee, or "Play For
// Free"; the button fits its row of texts.
Item {
    id: root
    required property ScratchCardGame panel

    objectName: panel.btnPlay.path
    visible: panel.btnPlay.visible
    enabled: panel.btnPlay.interactable
    width: content.width + 96
    height: Theme.buttonHeight

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        opacity: root.enabled ? 1 : 0.45
        border.width: Theme.border
        border.color: Theme.greenDark
        scale: area.pressed ? 0.96 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: "#4cd27c" }
            GradientStop { position: 1; color: Theme.green }
        }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 14
        UiText {
            widget: root.panel.txtButtonPlayText
            width: implicitWidth
            height: root.height
            font.pixelSize: Theme.fontLarge
            font.bold: true
            wrapMode: Text.NoWrap
        }
        UiImage {
            widget: root.panel.imgDiamondOnPlayButton
            width: 60
            height: 60
            anchors.verticalCenter: parent.verticalCenter
        }
        UiText {
            widget: root.panel.txtGameFeeInDiamonds
            width: implicitWidth
            height: root.height
            font.pixelSize: Theme.fontLarge
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.panel.btnPlay.tap()
    }
}
