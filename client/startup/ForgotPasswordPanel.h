#pragma once

#include "ui/Panel.h"

// The first step of a password recovery: the account's e-mail address or mobile number, to
// which the server sends a one-time password.
class ForgotPasswordPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(InputWidget* inptEmailOrPhone MEMBER inptEmailOrPhone CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSubmit MEMBER btnSubmit CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    static constexpr int minMobileLength = 10;

    explicit ForgotPasswordPanel(QObject* parent = nullptr);

    InputWidget* inptEmailOrPhone;
    ButtonWidget* btnSubmit;
    ButtonWidget* btnClose;

    Q_INVOKABLE void OnSubmitButtonTap();
    Q_INVOKABLE void OnCloseButtonTap();

protected:
    void OnShown() override;
};
