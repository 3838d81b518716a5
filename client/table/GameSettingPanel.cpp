/*
 * Connects the table's switches and links to the sound manager, the browser and the customer care
 * panel. OnShown copies the stored settings into the switches each time the panel appears, and a
 * tap then writes the setting at once, so closing has nothing to save. Web links share OpenLink,
 * which checks the address before handing it to openUrl.
 */
#include "table/GameSettingPanel.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/Addresses.h"
#include "services/SoundManager.h"
#include "ui/UIManager.h"

#include <QDesktopServices>

GameSettingPanel::GameSettingPanel(QObject* parent)
    : Panel(parent)
    , openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    btnSound = new SettingToggleButton(this, QStringLiteral("btnSound"));
    btnVibration = new SettingToggleButton(this, QStringLiteral("btnVibration"));
    btnNotification = new SettingToggleButton(this, QStringLiteral("btnNotification"));
    btnPrivacyPolicy = MakeButton(QStringLiteral("btnPrivacyPolicy"));
    btnTermsOfService = MakeButton(QStringLiteral("btnTermsOfService"));
    btnCustomerCare = MakeButton(QStringLiteral("btnCustomerCare"));
    btnClose = MakeButton(QStringLiteral("btnClose"));

    btnPrivacyPolicy->setLabel(QStringLiteral("Privacy Policy"));
    btnTermsOfService->setLabel(QStringLiteral("Terms of Service"));
    btnCustomerCare->setLabel(QStringLiteral("Customer Care"));

    // Each switch gets two tap handlers: its own OnToggleButtonTap here, and below the one that
    // changes the stored setting. The pointer is captured by value, so each lambda keeps its own
    // switch after the loop ends.
    for (SettingToggleButton* toggle : {btnSound, btnVibration, btnNotification})
        toggle->OnTap(this, [toggle] { toggle->OnToggleButtonTap(); });
    btnSound->OnTap(this, &GameSettingPanel::OnSoundToggleButtonTap);
    btnNotification->OnTap(this, &GameSettingPanel::OnNotificationSoundToggleButtonTap);
    btnVibration->OnTap(this, &GameSettingPanel::OnVibrationToggleButtonTap);
    btnPrivacyPolicy->OnTap(this, &GameSettingPanel::OnPrivacyPolicyButtonTap);
    btnTermsOfService->OnTap(this, &GameSettingPanel::OnTermsOfServiceButtonTap);
    btnCustomerCare->OnTap(this, &GameSettingPanel::OnCustomerCareButtonTap);
    btnClose->OnTap(this, &GameSettingPanel::OnCloseButtonTap);
}

void GameSettingPanel::OnShown()
{
    SoundManager* sound = SoundManager::Instance();
    if (!sound)
        return;
    // The switches must start from the stored values, because a tap inverts the sound manager's
    // value without reading the switch.
    btnSound->SetIsOn(sound->SoundEnable());
    btnNotification->SetIsOn(sound->NotificationSoundEnable());
    btnVibration->SetIsOn(sound->VibrationEnable());
}

void GameSettingPanel::OnSoundToggleButtonTap()
{
    // The new value is the opposite of the stored one: if sound is on, this turns it off, whatever
    // the switch shows.
    if (SoundManager* sound = SoundManager::Instance())
        sound->SetSoundEnable(!sound->SoundEnable());
}

void GameSettingPanel::OnNotificationSoundToggleButtonTap()
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->SetNotificationSoundEnable(!sound->NotificationSoundEnable());
}

void GameSettingPanel::OnVibrationToggleButtonTap()
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->SetVibrationEnable(!sound->VibrationEnable());
}

void GameSettingPanel::OpenLink(const QString& link)
{
    const QUrl url(link);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        DebugLog::Write(QStringLiteral("[GameSettingPanel] not a web address: ") + link);
        return;
    }
    // An empty std::function would throw when called, so it is tested first. A missing opener and
    // one that returns false both end in the same message.
    if ((!openUrl || !openUrl(url)) && UIManager::Instance())
        UIManager::Instance()->DisplayMessagePanel(QStringLiteral("Could not open ") + link);
}

void GameSettingPanel::OnPrivacyPolicyButtonTap()
{
    OpenLink(Constants::SubDomains::privacyPolicyFullLink());
}

void GameSettingPanel::OnTermsOfServiceButtonTap()
{
    OpenLink(Constants::SubDomains::termsOfServiceFullLink());
}

void GameSettingPanel::OnCustomerCareButtonTap()
{
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    // The panel is looked up by name on each tap, and the player gets a message when there is
    // none.
    if (Panel* care = ui->GetPanel(QStringLiteral("customerCarePanel")))
        MyExtension::Open(care);
    else
        ui->DisplayMessagePanel(Constants::Message::FeatureNotAvailable);
}

void GameSettingPanel::OnCloseButtonTap()
{
    MyExtension::Close(this);
}
