#pragma once

#include "core/Clock.h"
#include "net/EventResponse.h"
#include "ui/Panel.h"

// Confirms the logged-in player's mobile number: the server sends a one-time password to the
// number and the player types it back.
class OTPVerificationPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(InputWidget* inputMobileNumber MEMBER inputMobileNumber CONSTANT)
    Q_PROPERTY(InputWidget* inputOTP MEMBER inputOTP CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSend MEMBER btnSend CONSTANT)
    Q_PROPERTY(ButtonWidget* btnVerify MEMBER btnVerify CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClosePanel MEMBER btnClosePanel CONSTANT)
    Q_PROPERTY(TextWidget* validation MEMBER validation CONSTANT)
public:
    // How long the server's answer stays in view.
    static constexpr double kValidationSeconds = 2.0;

    explicit OTPVerificationPanel(QObject* parent = nullptr);

    InputWidget* inputMobileNumber;
    InputWidget* inputOTP;
    ButtonWidget* btnSend;
    ButtonWidget* btnVerify;
    ButtonWidget* btnClosePanel;
    TextWidget* validation;

    Q_INVOKABLE void OpenPanel();
    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void OnMobileNumber();
    Q_INVOKABLE void OnVerifyOTP();

protected:
    void OnShown() override;

private:
    void ShowNumberEntry(bool numberEntry);
    // Shows the server's answer (red on failure) for kValidationSeconds; `closeAfter` then
    // hides the panel.
    void ShowResult(bool success, const QString& message, bool closeAfter);

    Clock::Id m_validationTimer = 0;
};
