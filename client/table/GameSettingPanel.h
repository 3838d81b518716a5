#pragma once

#include "ui/Panel.h"
#include "ui/SettingToggleButton.h"

#include <QUrl>

#include <functional>

// The table's settings: the sound, notification-sound and vibration switches over the sound
// manager, the privacy policy and terms of service links, and customer care.
class GameSettingPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(SettingToggleButton* btnSound MEMBER btnSound CONSTANT)
    Q_PROPERTY(SettingToggleButton* btnVibration MEMBER btnVibration CONSTANT)
    Q_PROPERTY(SettingToggleButton* btnNotification MEMBER btnNotification CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPrivacyPolicy MEMBER btnPrivacyPolicy CONSTANT)
    Q_PROPERTY(ButtonWidget* btnTermsOfService MEMBER btnTermsOfService CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCustomerCare MEMBER btnCustomerCare CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    explicit GameSettingPanel(QObject* parent = nullptr);

    SettingToggleButton* btnSound;
    SettingToggleButton* btnVibration;
    SettingToggleButton* btnNotification;
    ButtonWidget* btnPrivacyPolicy;
    ButtonWidget* btnTermsOfService;
    ButtonWidget* btnCustomerCare;
    ButtonWidget* btnClose;

    // Opens a web address in the external browser (the desktop's browser unless replaced).
    std::function<bool(const QUrl&)> openUrl;

    Q_INVOKABLE void OnSoundToggleButtonTap();
    Q_INVOKABLE void OnNotificationSoundToggleButtonTap();
    Q_INVOKABLE void OnVibrationToggleButtonTap();
    Q_INVOKABLE void OnPrivacyPolicyButtonTap();
    Q_INVOKABLE void OnTermsOfServiceButtonTap();
    Q_INVOKABLE void OnCustomerCareButtonTap();
    Q_INVOKABLE void OnCloseButtonTap();

protected:
    void OnShown() override;

private:
    void OpenLink(const QString& link);
};
