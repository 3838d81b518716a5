/*
 * Builds the settings panel's widgets, connects their taps and carries out the actions. Each time
 * the panel is shown, OnShown reads the login kind and the stored switches into the widgets, so
 * the pictures start in step with the store. The toggle handlers then invert the stored value
 * through SoundManager, while the button flips its own picture. Logout first waits for the
 * server's answer, then clears the local login state and leads back to the login panel.
 */
#include "settings/SettingPanel.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "services/AwaitAnswer.h"
#include "services/FaceBookScript.h"
#include "services/SoundManager.h"
#include "state/CredentialStore.h"
#include "state/SettingsStore.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"

#include "net/APIManager.h"
#include "net/Addresses.h"

#include <QDesktopServices>

namespace {

// The hidden picture shows on the 10th release of the back key and hides on the 11th.
constexpr int kSamplePresses = 10;

} // namespace

// Creates the widgets before any handler is connected, as the connections below use the pointers.
// The default openUrl can be replaced afterwards, since OpenLink reads it at each call.
SettingPanel::SettingPanel(QObject* parent)
    : Panel(parent)
    , openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    btnSimpleLogout = MakeButton(QStringLiteral("btnSimpleLogout"));
    btnFacebookLogout = MakeButton(QStringLiteral("btnFacebookLogout"));
    btnSound = new SettingToggleButton(this, QStringLiteral("btnSound"));
    btnVibration = new SettingToggleButton(this, QStringLiteral("btnVibration"));
    btnNotification = new SettingToggleButton(this, QStringLiteral("btnNotification"));
    imgSample = MakeImage(QStringLiteral("imgSample"));
    imgSample->setPicture(QStringLiteral("image://dealers/1"));
    imgSample->setVisible(false);
    btnPrivacyPolicy = MakeButton(QStringLiteral("btnPrivacyPolicy"));
    btnTermsOfService = MakeButton(QStringLiteral("btnTermsOfService"));
    btnCustomerCare = MakeButton(QStringLiteral("btnCustomerCare"));
    btnCloseSettings = MakeButton(QStringLiteral("btnCloseSettings"));

    btnSimpleLogout->setLabel(QStringLiteral("Logout"));
    btnFacebookLogout->setLabel(QStringLiteral("Logout from Facebook"));
    btnPrivacyPolicy->setLabel(QStringLiteral("Privacy Policy"));
    btnTermsOfService->setLabel(QStringLiteral("Terms of Service"));
    btnCustomerCare->setLabel(QStringLiteral("Customer Care"));

    // A tap on a switch flips its pictures, then the stored switch.
    for (SettingToggleButton* toggle : {btnSound, btnVibration, btnNotification})
        toggle->OnTap(this, [toggle] { toggle->OnToggleButtonTap(); });
    btnSound->OnTap(this, &SettingPanel::OnSoundToggleButtonTap);
    btnNotification->OnTap(this, &SettingPanel::OnNotificationSoundToggleButtonTap);
    btnVibration->OnTap(this, &SettingPanel::OnVibrationToggleButtonTap);
    btnSimpleLogout->OnTap(this, &SettingPanel::OnLogoutButtonTap);
    // Both logout buttons share one handler, which finds out for itself whether a Facebook session
    // has to be ended.
    btnFacebookLogout->OnTap(this, &SettingPanel::OnLogoutButtonTap);
    btnPrivacyPolicy->OnTap(this, &SettingPanel::OnPrivacyPolicyButtonTap);
    btnTermsOfService->OnTap(this, &SettingPanel::OnTermsOfServiceButtonTap);
    btnCustomerCare->OnTap(this, &SettingPanel::OnCustomerCareButtonTap);
    btnCloseSettings->OnTap(this, &SettingPanel::OnCloseSettingsButtonTap);
}

void SettingPanel::OnShown()
{
    // Back-key presses do not carry over from an earlier showing: after 7 presses and a reopening,
    // 10 more are needed.
    imgSample->setVisible(false);
    counter = 0;

    const UserManager* user = UserManager::Instance();
    // Without a UserManager the plain logout button is shown. Exactly one of the two logout
    // buttons is visible at a time.
    const bool facebook = user && user->IsFacebookLogin();
    btnFacebookLogout->setVisible(facebook);
    btnSimpleLogout->setVisible(!facebook);

    SoundManager* sound = SoundManager::Instance();
    btnSound->SetIsOn(sound->SoundEnable());
    btnNotification->SetIsOn(sound->NotificationSoundEnable());
    btnVibration->SetIsOn(sound->VibrationEnable());
}

// Inverts the value read from the store, not the state of the button. Picture and store therefore
// stay in step only if they agreed before the tap, which OnShown sees to.
void SettingPanel::OnSoundToggleButtonTap()
{
    SoundManager* sound = SoundManager::Instance();
    sound->SetSoundEnable(!sound->SoundEnable());
}

void SettingPanel::OnNotificationSoundToggleButtonTap()
{
    SoundManager* sound = SoundManager::Instance();
    sound->SetNotificationSoundEnable(!sound->NotificationSoundEnable());
}

void SettingPanel::OnVibrationToggleButtonTap()
{
    SoundManager* sound = SoundManager::Instance();
    sound->SetVibrationEnable(!sound->VibrationEnable());
}

void SettingPanel::OpenLink(const QString& link)
{
    const QUrl url(link);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        DebugLog::Write(QStringLiteral("[SettingPanel] not a web address: ") + link);
        return;
    }
    // An unset openUrl is handled like a failed opening: the player sees the message in both
    // cases.
    if (!openUrl || !openUrl(url))
        UIManager::Instance()->DisplayMessagePanel(QStringLiteral("Could not open ") + link);
}

void SettingPanel::OnPrivacyPolicyButtonTap()
{
    OpenLink(Constants::SubDomains::privacyPolicyFullLink());
}

void SettingPanel::OnTermsOfServiceButtonTap()
{
    OpenLink(Constants::SubDomains::termsOfServiceFullLink());
}

void SettingPanel::OnCustomerCareButtonTap()
{
    Navigator::Open(PanelId::customerCarePanel);
}

void SettingPanel::OnCloseSettingsButtonTap()
{
    MyExtension::Close(this);
}

// Closes the panel at once, but leaves the local login state untouched until the callback runs.
// The panel object has to stay alive meanwhile, as the callback works on it.
void SettingPanel::OnLogoutButtonTap()
{
    MyExtension::Close(this);
    AwaitAnswer(this, APIManager::Instance()->account().LogOut(), [this](const PlainEventResponse&) {
        UIManager* ui = UIManager::Instance();
        UserManager* user = UserManager::Instance();
        // Asked before ResetData, while the user's data still tells how this login was made.
        if (user->IsFacebookLogin() && FaceBookScript::Instance())
            FaceBookScript::Instance()->LogOut();
        SettingsStore* settings = SettingsStore::Instance();
        // All three login kinds are cleared, whichever was in use, so none of them stays marked as
        // logged in.
        settings->SetInt(Constants::SettingsKeys::IsFBLoggedIn, 0);
        settings->SetInt(Constants::SettingsKeys::IsManualLoggedIn, 0);
        settings->SetInt(Constants::SettingsKeys::IsGuestLoggedIn, 0);
        // The remembered account ends with the logout: its password leaves the protected storage.
        if (CredentialStore* credentials = CredentialStore::Instance())
            credentials->Forget(nullptr, {});
        user->ResetData();
        Navigator::Close(PanelId::lobbyPanel);
        // Covers the case that the panel was opened again while the answer was awaited.
        MyExtension::Close(this);
        Navigator::Open(PanelId::loginPanel);
    });
}

// The 10th release brings the counter to 10 and shows the picture; the 11th hides it and sets the
// counter to 0. The next showing therefore comes at the 21st release, unless OnShown resets the
// count before.
void SettingPanel::OnBackKeyReleased()
{
    ++counter;
    if (counter == kSamplePresses) {
        imgSample->setVisible(true);
    } else if (counter > kSamplePresses) {
        imgSample->setVisible(false);
        counter = 0;
    }
}
