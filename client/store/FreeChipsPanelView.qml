import QtQuick
import Velmora

// Free chips: two pages, the free-chips offers (share, Facebook invite, WhatsApp invite) and
// the other ways of earning chips.
DialogFrame {
    id: root
    required property FreeChipsPanel panel

    cardWidth: 1500
    cardHeight: 1000

    PanelTitleBar {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        title: "Free Chips"
        closeButton: root.panel.btnClose
    }

    Row {
        id: tabs
        anchors.top: title.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        UiButton { widget: root.panel.btnFreeChips; look: root.panel.FreeChipSubPanel.visible ? "gold" : "plain"; width: 360 }
        UiButton { widget: root.panel.btnEarnChips; look: root.panel.EarnChipSubPanel.visible ? "gold" : "plain"; width: 360 }
    }

    component OfferRow: Rectangle {
        id: offer
        property string glyph: ""
        property color glyphColor: Theme.blue
        property string heading: ""
        property TextWidget detailText: null
        property string detail: ""
        property ButtonWidget button: null
        property string buttonLook: "green"

        width: parent ? parent.width : 0
        height: 140
        radius: Theme.radiusSmall
        color: Theme.navy
        border.width: 2
        border.color: Theme.goldDark

        Rectangle {
            id: badge
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 100
            height: 100
            radius: 50
            color: offer.glyphColor
            Text {
                anchors.centerIn: parent
                text: offer.glyph
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 56
                font.bold: true
            }
        }
        Column {
            anchors.left: badge.right
            anchors.leftMargin: 28
            anchors.right: action.left
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text {
                width: parent.width
                text: offer.heading
                color: Theme.goldLight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
                elide: Text.ElideRight
            }
            UiText {
                visible: offer.detailText !== null
                widget: offer.detailText
                width: parent.width
                height: 40
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.fontSmall
                color: Theme.textDim
            }
            Text {
                visible: offer.detailText === null
                width: parent.width
                text: offer.detail
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        UiButton {
            id: action
            visible: offer.button !== null && offer.button.visible
            widget: offer.button
            look: offer.buttonLook
            width: 240
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Column {
        objectName: root.panel.FreeChipSubPanel.path
        visible: root.panel.FreeChipSubPanel.visible
        anchors.top: tabs.bottom
        anchors.topMargin: 30
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 50
        anchors.rightMargin: 50
        spacing: 18

        OfferRow {
            glyph: "f"
            glyphColor: "#3b5998"
            heading: "Share on Facebook"
            detailText: root.panel.txtShareReward
            button: root.panel.btnShareOnFacebook
        }
        OfferRow {
            glyph: "f"
            glyphColor: "#3b5998"
            heading: "Invite Facebook friends"
            detail: "Ask your Facebook friends to join you at the tables."
            button: root.panel.btnInviteFromFacebook
            buttonLook: "blue"
        }
        OfferRow {
            glyph: "✆"
            glyphColor: "#25d366"
            heading: "Invite on WhatsApp"
            detail: "Send your referral code to your friends on WhatsApp."
            button: root.panel.btnInviteFromWhatsApp
            buttonLook: "blue"
        }
        OfferRow {
            visible: root.panel.btnVerifyMobile.visible
            glyph: "✓"
            glyphColor: Theme.goldDark
            heading: "Verify your mobile number"
            detail: "Confirm your number with a one-time code and get 1 Crore chips free."
            button: root.panel.btnVerifyMobile
        }
    }

    Column {
        objectName: root.panel.EarnChipSubPanel.path
        visible: root.panel.EarnChipSubPanel.visible
        anchors.top: tabs.bottom
        anchors.topMargin: 30
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 50
        anchors.rightMargin: 50
        spacing: 18

        OfferRow {
            glyph: "🎁"
            glyphColor: "#8e44ad"
            heading: "Daily Bonus"
            detail: "Open Velmora every day: seven days in a row bring a surprise bonus."
        }
        OfferRow {
            glyph: "♠"
            glyphColor: Theme.feltDark
            heading: "Win at the tables"
            detail: "Every pot you win is yours, from quick play to private tables."
        }
        OfferRow {
            glyph: "★"
            glyphColor: Theme.goldDark
            heading: "Mini games"
            detail: "Try High-Low, Scratch Card and Lucky Draw for chips and diamonds."
        }
    }
}
