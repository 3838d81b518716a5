import QtQuick
import Velmora

// The picture chooser: the avatars (the Facebook picture first for a Facebook login), the gallery
// and camera buttons, and the square crop view over a picked picture.
DialogFrame {
    id: root
    required property ChoosePicturePanel panel

    cardWidth: 1560
    cardHeight: 1000

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Choose Picture"
        closeButton: root.panel.btnClose
    }

    GridView {
        id: grid
        anchors.top: title.bottom
        anchors.topMargin: 24
        anchors.bottom: buttons.top
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.floor((parent.width - 80) / cellWidth) * cellWidth
        clip: true
        cellWidth: 236
        cellHeight: 296
        model: root.panel.avatarList
        delegate: ProfilePictureRowView {}
        Connections {
            target: root.panel.avatarList
            function onScrollToTopRequested() { grid.positionViewAtBeginning() }
        }
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 30
        UiButton { widget: root.panel.btnGallery; look: "blue"; width: 320; height: 96 }
        UiButton { widget: root.panel.btnCamera; look: "green"; width: 320; height: 96 }
    }

    // The crop view: the picture fitted in its box, the square selection over it.
    Rectangle {
        property NodeWidget widget: root.panel.panelCropView
        objectName: widget.path
        visible: widget.visible
        anchors.fill: parent
        anchors.margins: 14
        radius: Theme.radius
        color: Theme.navyDeep

        MouseArea { anchors.fill: parent }

        Item {
            id: box
            anchors.top: parent.top
            anchors.topMargin: 40
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1200
            height: 760

            Item {
                id: shown
                readonly property real aspect: root.panel.cropAspect
                width: aspect >= box.width / box.height ? box.width : box.height * aspect
                height: aspect >= box.width / box.height ? box.width / aspect : box.height
                anchors.centerIn: parent

                UiImage {
                    widget: root.panel.imgCropPicture
                    anchors.fill: parent
                    fillMode: Image.Stretch
                }
                // The picture outside the selection, dimmed.
                Rectangle { x: 0; y: 0; width: parent.width; height: selection.y; color: "#99000000" }
                Rectangle { x: 0; y: selection.y + selection.height; width: parent.width; height: parent.height - y; color: "#99000000" }
                Rectangle { x: 0; y: selection.y; width: selection.x; height: selection.height; color: "#99000000" }
                Rectangle { x: selection.x + selection.width; y: selection.y; width: parent.width - x; height: selection.height; color: "#99000000" }
                Rectangle {
                    id: selection
                    x: root.panel.cropSelection.x * shown.width
                    y: root.panel.cropSelection.y * shown.height
                    width: root.panel.cropSelection.width * shown.width
                    height: root.panel.cropSelection.height * shown.height
                    color: "transparent"
                    border.width: 4
                    border.color: Theme.goldLight
                }
                MouseArea {
                    property point last
                    anchors.fill: parent
                    onPressed: (mouse) => last = Qt.point(mouse.x, mouse.y)
                    onPositionChanged: (mouse) => {
                        root.panel.DragCrop((mouse.x - last.x) / shown.width, (mouse.y - last.y) / shown.height)
                        last = Qt.point(mouse.x, mouse.y)
                    }
                    onWheel: (wheel) => root.panel.ZoomCrop(wheel.angleDelta.y > 0 ? 1.1 : 1 / 1.1)
                }
                PinchHandler {
                    target: null
                    property real lastScale: 1
                    onActiveChanged: lastScale = 1
                    onActiveScaleChanged: {
                        root.panel.ZoomCrop(activeScale / lastScale)
                        lastScale = activeScale
                    }
                }
            }
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            UiButton { widget: root.panel.btnCropCancel; look: "plain"; width: 320; height: 96 }
            UiButton { widget: root.panel.btnCropDone; look: "gold"; width: 320; height: 96 }
        }
    }
}
