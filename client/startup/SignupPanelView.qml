import QtQuick
import Velmora

// The sign-up form: name, user name, e-mail or mobile, password, the optional referral code, the
// terms, and the way to the user login.
Item {
    id: root
    required property SignupPanel panel

    anchors.fill: parent

    StartupDialog {
        title: "Sign Up"
        closeButton: root.panel.btnClose
        cardWidth: 1500
        cardHeight: 860

        Row {
            spacing: 30
            UiInput { widget: root.panel.inptName; width: 600 }
            UiInput { widget: root.panel.inptUserName; width: 600 }
        }
        Row {
            spacing: 30
            UiInput { widget: root.panel.inptEmailOrPhone; width: 600 }
            UiInput { widget: root.panel.inptPassword; width: 600 }
        }
        Row {
            spacing: 30
            height: Theme.buttonHeight
            UiToggle { widget: root.panel.toggleReferralCode; width: 600; height: Theme.buttonHeight }
            UiInput { widget: root.panel.inptReferralCode; width: 600 }
        }
        Row {
            spacing: 30
            UiToggle { widget: root.panel.toggleButton; width: 600; height: Theme.buttonHeight }
            UiButton { widget: root.panel.btnTermsOfService; width: 285; look: "plain"; fontSize: Theme.fontSmall }
            UiButton { widget: root.panel.btnPrivacyPolicy; width: 285; look: "plain"; fontSize: Theme.fontSmall }
        }
        Row {
            spacing: 30
            UiButton { widget: root.panel.btnSignup; width: 600; look: "green" }
            UiButton { widget: root.panel.btnLogin; width: 600; look: "blue"; fontSize: Theme.fontSmall }
        }
    }
}
