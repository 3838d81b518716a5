import QtQuick
import Velmora

// An occupied seat: picture in the turn-timer ring, name and chips, the closed and open cards
// towards the table, the last-action badge, the gift, the dealer icon, crown and winner glow.
Item {
    id: root
    required property TeenPattiPlayer seat
    property point towardsTable: Qt.point(0, -1)

    readonly property real towardsLength: Math.max(1, Math.sqrt(towardsTable.x * towardsTable.x
                                                               + towardsTable.y * towardsTable.y))
    readonly property point cardsCentre: Qt.point(width / 2 + towardsTable.x / towardsLength * 175,
                                                  90 + towardsTable.y / towardsLength * 120)

    visible: seat.shown

    WinnerGlow {
        widget: root.seat.animationWinner
        width: 200
        height: 200
        x: (root.width - width) / 2
        y: 90 - height / 2
    }

    TurnTimerRing {
        widget: root.seat.imgPlayerTurnTimer
        width: 164
        height: 164
        x: (root.width - width) / 2
        y: 90 - height / 2
    }

    Rectangle {
        id: frame
        width: 136
        height: 136
        radius: width / 2
        x: (root.width - width) / 2
        y: 90 - height / 2
        color: Theme.navyDeep
        border.color: Theme.gold
        border.width: 4
        clip: true
        UiImage {
            widget: root.seat.imgProfilePicture
            // The largest square inside the round frame.
            width: 100
            height: 100
            anchors.centerIn: parent
            fillMode: Image.PreserveAspectCrop
        }
        MouseArea {
            property ButtonWidget widget: root.seat.btnTapOnPlayerProfile
            objectName: widget.path
            anchors.fill: parent
            visible: widget.visible
            enabled: widget.interactable
            onClicked: widget.tap()
        }
    }

    CrownMark {
        widget: root.seat.imgCrown
        width: 70
        height: 50
        x: (root.width - width) / 2
        y: 2
    }

    Rectangle {
        property ImageWidget widget: root.seat.iconDealer
        visible: widget.visible
        objectName: widget.path
        width: 44
        height: 44
        radius: 22
        x: frame.x - 8
        y: frame.y + 4
        color: "white"
        border.color: Theme.goldDark
        border.width: 3
        Text {
            anchors.centerIn: parent
            text: "D"
            color: Theme.textDark
            font.family: Theme.fontFamily
            font.pixelSize: 24
            font.bold: true
        }
    }

    Item {
        width: 50
        height: 50
        x: frame.x + frame.width - 30
        y: frame.y + frame.height - 46
        UiImage {
            widget: root.seat.imgGift
            anchors.fill: parent
        }
        MouseArea {
            property ButtonWidget widget: root.seat.btnOpenGiftPanel
            objectName: widget.path
            anchors.fill: parent
            visible: widget.visible
            enabled: widget.interactable
            onClicked: widget.tap()
        }
    }

    Rectangle {
        id: plate
        width: 216
        height: 78
        radius: 16
        x: (root.width - width) / 2
        y: 162
        color: "#d9081430"
        border.color: Theme.goldDark
        border.width: 2
        UiText {
            widget: root.seat.txtName
            x: 8
            y: 4
            width: parent.width - 16
            height: 36
            wrapMode: Text.NoWrap
            font.pixelSize: 26
        }
        UiText {
            widget: root.seat.txtPlayerChips
            x: 8
            y: 38
            width: parent.width - 16
            height: 34
            wrapMode: Text.NoWrap
            font.pixelSize: 26
            font.bold: true
            color: Theme.goldLight
        }
    }

    LastActionBadge {
        seat: root.seat
        width: 216
        height: 44
        x: (root.width - width) / 2
        y: plate.y + plate.height + 4
    }

    SeatCards {
        seat: root.seat
        x: root.cardsCentre.x - width / 2
        y: root.cardsCentre.y - height / 2
    }
}
