import QtQuick
import Velmora

// An occupied seat: picture in the turn-timer ring, name and chips, the closed and open cards
// towards the table, the last-action badge, the gift, the dealer icon, crown and winner glow.
// Its places (picture, cards, chips text, gift) are TableLayout's offsets from the seat's centre,
// the places the flights start from and land on.
Item {
    id: root
    required property TeenPattiPlayer seat
    // Where the seat's slot is on the canvas: the cards lie on its felt side.
    property point slotCentre: Qt.point(0, 0)

    readonly property point centre: Qt.point(width / 2, height / 2)
    readonly property point picture: Qt.point(centre.x + TableLayout.pictureOffset.x,
                                              centre.y + TableLayout.pictureOffset.y)
    readonly property point chips: Qt.point(centre.x + TableLayout.chipsOffset.x, centre.y + TableLayout.chipsOffset.y)
    readonly property point gift: Qt.point(centre.x + TableLayout.giftOffset.x, centre.y + TableLayout.giftOffset.y)
    readonly property point cards: {
        const offset = TableLayout.cardsOffset(slotCentre)
        return Qt.point(centre.x + offset.x, centre.y + offset.y)
    }

    visible: seat.shown

    WinnerGlow {
        widget: root.seat.animationWinner
        width: 200
        height: 200
        x: root.picture.x - width / 2
        y: root.picture.y - height / 2
    }

    TurnTimerRing {
        widget: root.seat.imgPlayerTurnTimer
        width: 164
        height: 164
        x: root.picture.x - width / 2
        y: root.picture.y - height / 2
    }

    Rectangle {
        id: frame
        width: 136
        height: 136
        radius: width / 2
        x: root.picture.x - width / 2
        y: root.picture.y - height / 2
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
        x: root.gift.x - width / 2
        y: root.gift.y - height / 2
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

    // Name above chips; the plate widens for a long amount rather than shrinking it.
    Rectangle {
        id: plate
        width: Math.max(216, chipsText.width + 24)
        height: 82
        radius: 16
        x: root.chips.x - width / 2
        y: root.chips.y - 61
        color: "#d9081430"
        border.color: Theme.goldDark
        border.width: 2
        UiText {
            widget: root.seat.txtName
            x: 8
            y: 2
            width: parent.width - 16
            height: 38
            wrapMode: Text.NoWrap
            font.pixelSize: 26
        }
        UiText {
            id: chipsText
            widget: root.seat.txtPlayerChips
            anchors.horizontalCenter: parent.horizontalCenter
            y: 42
            width: Math.max(200, implicitWidth)
            height: 38
            wrapMode: Text.NoWrap
            fontSizeMode: Text.FixedSize
            font.pixelSize: 26
            font.bold: true
            color: Theme.goldLight
        }
    }

    LastActionBadge {
        seat: root.seat
        height: 44
        x: root.chips.x - width / 2
        y: plate.y + plate.height + 4
    }

    SeatCards {
        seat: root.seat
        centre: root.cards
    }

    // In front of everything of the seat, the seat's own open cards too.
    CrownMark {
        widget: root.seat.imgCrown
        width: 70
        height: 50
        x: root.picture.x - width / 2
        y: frame.y - 20
    }
}
