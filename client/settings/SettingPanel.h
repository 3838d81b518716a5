/*
 * Offers the settings widgets to QML as constant properties and the tap actions as invokable
 * methods. The constructor creates the widgets and connects them to these same methods, so QML can
 * bind to the widgets or call an action directly. OnShown refreshes what the widgets display, and
 * openUrl is the replaceable step through which web links leave the app.
 */
#pragma once

#include "ui/Panel.h"
#include "ui/SettingToggleButton.h"

#include <QUrl>

#include <functional>

// The settings panel: the sound, notification-sound and vibration switches, the privacy policy,
// terms of service and customer-care links, logout, and the hidden ten-press back-key switch.
class SettingPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnSimpleLogout MEMBER btnSimpleLogout CONSTANT)
    Q_PROPERTY(ButtonWidget* btnFacebookLogout MEMBER btnFacebookLogout CONSTANT)
    Q_PROPERTY(SettingToggleButton* btnSound MEMBER btnSound CONSTANT)
    Q_PROPERTY(SettingToggleButton* btnVibration MEMBER btnVibration CONSTANT)
    Q_PROPERTY(SettingToggleButton* btnNotification MEMBER btnNotification CONSTANT)
    Q_PROPERTY(ImageWidget* imgSample MEMBER imgSample CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPrivacyPolicy MEMBER btnPrivacyPolicy CONSTANT)
    Q_PROPERTY(ButtonWidget* btnTermsOfService MEMBER btnTermsOfService CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCustomerCare MEMBER btnCustomerCare CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCloseSettings MEMBER btnCloseSettings CONSTANT)
public:
    explicit SettingPanel(QObject* parent = nullptr);

    // Set once in the constructor and not replaced there later, as the CONSTANT properties
    // require: QML does not watch them for changes.
    ButtonWidget* btnSimpleLogout;
    ButtonWidget* btnFacebookLogout;
    SettingToggleButton* btnSound;
    SettingToggleButton* btnVibration;
    SettingToggleButton* btnNotification;
    ImageWidget* imgSample;
    // Back-key releases since the panel was shown or the picture last hidden; it rests between 0
    // and 10.
    int counter = 0;

    ButtonWidget* btnPrivacyPolicy;
    ButtonWidget* btnTermsOfService;
    ButtonWidget* btnCustomerCare;
    ButtonWidget* btnCloseSettings;

    // Opens a web address in the external browser (the desktop's browser unless replaced).
    std::function<bool(const QUrl&)> openUrl;

    // Changes the stored switch but not the button's picture, which the button's own tap handling
    // flips. Calling it directly leaves the picture as it was until the next OnShown.
    Q_INVOKABLE void OnSoundToggleButtonTap();
    Q_INVOKABLE void OnNotificationSoundToggleButtonTap();
    Q_INVOKABLE void OnVibrationToggleButtonTap();
    Q_INVOKABLE void OnPrivacyPolicyButtonTap();
    Q_INVOKABLE void OnTermsOfServiceButtonTap();
    Q_INVOKABLE void OnCustomerCareButtonTap();
    Q_INVOKABLE void OnCloseSettingsButtonTap();
    Q_INVOKABLE void OnLogoutButtonTap();

    void OnBackKeyReleased() override;

protected:
    void OnShown() override;

private:
    // Shared by the privacy and terms handlers; customer care opens a panel instead.
    void OpenLink(const QString& link);
};
