#pragma once

#include "startup/LoginSession.h"

#include "ui/Panel.h"

// The first panel after the loading screen: Facebook login, the way to the user login, and the
// remembered account logged in by itself.
class LoginPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtLoginWithFacebookBtn MEMBER txtLoginWithFacebookBtn CONSTANT)
    Q_PROPERTY(TextWidget* txtGetFreeChips MEMBER txtGetFreeChips CONSTANT)
    Q_PROPERTY(TextWidget* txtUserLoginBtn MEMBER txtUserLoginBtn CONSTANT)
    Q_PROPERTY(ButtonWidget* btnLoginWithFacebook MEMBER btnLoginWithFacebook CONSTANT)
    Q_PROPERTY(ButtonWidget* btnUserLogin MEMBER btnUserLogin CONSTANT)
public:
    explicit LoginPanel(QObject* parent = nullptr);

    TextWidget* txtLoginWithFacebookBtn;
    TextWidget* txtGetFreeChips;
    TextWidget* txtUserLoginBtn;
    ButtonWidget* btnLoginWithFacebook;
    ButtonWidget* btnUserLogin;

    Q_INVOKABLE void OnLoginWithFacebookButtonTap();
    Q_INVOKABLE void OnUserLoginButtonTap();
    // Logs in with a user name and password (the remembered account).
    Q_INVOKABLE void OnManualoginButtonTap(const QString& uName, const QString& pwd);

protected:
    void OnShown() override;

private:
    void LoginRememberedAccount();
    void LoginRememberedFacebook();

    LoginRequestGuard m_guard;
};
