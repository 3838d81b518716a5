import QtQuick
import Velmora

// The rating pop-up: the face of the chosen rating, five stars, the comment for fewer than five.
DialogFrame {
    id: root
    required property RateUsPanel panel

    cardWidth: 1200
    cardHeight: 860

    PanelTitleBar {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Rate Us"
        closeButton: root.panel.btnClose
    }

    UiImage {
        widget: root.panel.imgMainSmily
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        width: 170
        height: 170
    }

    UiText {
        widget: root.panel.txtRatingQuestion
        anchors.horizontalCenter: parent.horizontalCenter
        y: 350
        width: 900
        height: 60
        font.pixelSize: Theme.fontLarge
        font.bold: true
        color: Theme.goldLight
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 430
        spacing: 30
        Repeater {
            model: root.panel.btnStarList.length
            delegate: Item {
                id: star
                required property int index
                property ButtonWidget widget: root.panel.btnStarList[index]
                objectName: widget.path
                width: 120
                height: 120
                Text {
                    anchors.centerIn: parent
                    text: "★"
                    color: "#33ffffff"
                    font.pixelSize: 120
                }
                Item {
                    objectName: root.panel.imgStarList[star.index].path
                    visible: root.panel.imgStarList[star.index].visible
                    anchors.fill: parent
                    Text {
                        anchors.centerIn: parent
                        text: "★"
                        color: Theme.goldLight
                        style: Text.Outline
                        styleColor: Theme.goldDark
                        font.pixelSize: 120
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: star.widget.tap()
                }
            }
        }
    }

    UiInput {
        widget: root.panel.inputMessage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 580
        width: 900
    }

    UiButton {
        widget: root.panel.btnSubmit
        look: "green"
        width: 380
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 44
    }
}
