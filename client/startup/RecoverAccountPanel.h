#pragma once

#include "ui/Panel.h"

// The second step of a password recovery: the one-time password and the new password of the
// account handed over by the forgotten-password panel.
class RecoverAccountPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(InputWidget* inptOTP MEMBER inptOTP CONSTANT)
    Q_PROPERTY(InputWidget* inptNewPassword MEMBER inptNewPassword CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSubmit MEMBER btnSubmit CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    static constexpr int minPasswordLength = 6;
    // Shorter one-time passwords are refused before sending; longer ones go to the server.
    static constexpr int minOtpLength = 6;

    explicit RecoverAccountPanel(QObject* parent = nullptr);

    InputWidget* inptOTP;
    InputWidget* inptNewPassword;
    ButtonWidget* btnSubmit;
    ButtonWidget* btnClose;

    QString PlayerId() const { return _playerId; }
    void SetPlayerId(const QString& value) { _playerId = value; }

    Q_INVOKABLE void OnSubmitButtonTap();
    Q_INVOKABLE void OnCloseButtonTap();

protected:
    void OnShown() override;

private:
    QString _playerId;
};
