#pragma once

#include "startup/LoginSession.h"

#include "ui/Panel.h"

// The user login: a user name and a password, checked, sent, and remembered after a successful
// login (the user name in the settings store, the password in the protected credential storage).
class ManualLoginPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(InputWidget* inptUserName MEMBER inptUserName CONSTANT)
    Q_PROPERTY(InputWidget* inptPassword MEMBER inptPassword CONSTANT)
    Q_PROPERTY(ButtonWidget* btnLogin MEMBER btnLogin CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSignUpNavigation MEMBER btnSignUpNavigation CONSTANT)
    Q_PROPERTY(ButtonWidget* btnOnForgotPasswordTap MEMBER btnOnForgotPasswordTap CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    static constexpr int minPasswordLength = 6;

    explicit ManualLoginPanel(QObject* parent = nullptr);

    InputWidget* inptUserName;
    InputWidget* inptPassword;
    ButtonWidget* btnLogin;
    ButtonWidget* btnSignUpNavigation;
    ButtonWidget* btnOnForgotPasswordTap;
    ButtonWidget* btnClose;

    Q_INVOKABLE void OnLoginButtonTap();
    Q_INVOKABLE void OnSignUpNavigationButtonTap();
    Q_INVOKABLE void OnForgotPasswordTap();
    Q_INVOKABLE void OnCloseButtonTap();

protected:
    void OnShown() override;

private:
    void Remember(const QString& username, const QString& password);

    LoginRequestGuard m_guard;
};
