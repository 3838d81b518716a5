/*
 * Declares the sign-up form: its widgets are public members offered to QML as constant properties,
 * and its tap handlers can be called from QML as well. Submitting goes through Validate, whose
 * empty result lets the request out. The external browser call is a replaceable function, so link
 * handling can run without a real browser.
 */
#pragma once

#include "ui/Panel.h"

#include <QUrl>

#include <functional>

// Registers a new user-name account; the player logs in afterwards on the user-login panel.
class SignupPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(InputWidget* inptName MEMBER inptName CONSTANT)
    Q_PROPERTY(InputWidget* inptUserName MEMBER inptUserName CONSTANT)
    Q_PROPERTY(InputWidget* inptEmailOrPhone MEMBER inptEmailOrPhone CONSTANT)
    Q_PROPERTY(InputWidget* inptPassword MEMBER inptPassword CONSTANT)
    Q_PROPERTY(InputWidget* inptReferralCode MEMBER inptReferralCode CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleReferralCode MEMBER toggleReferralCode CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleButton MEMBER toggleButton CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSignup MEMBER btnSignup CONSTANT)
    Q_PROPERTY(ButtonWidget* btnLogin MEMBER btnLogin CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(ButtonWidget* btnTermsOfService MEMBER btnTermsOfService CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPrivacyPolicy MEMBER btnPrivacyPolicy CONSTANT)
public:
    // Shortest accepted password: 5 characters are refused, 6 pass.
    static constexpr int minPasswordLength = 6;
    // Passed to the shared contact check as the lower limit for a mobile number.
    static constexpr int minMobileLength = 10;
    // Validate returns these two texts as they are, beside the messages kept in Constants.
    static inline const QString UsernameEmpty = QStringLiteral("Username can not be empty");
    static inline const QString ReferralCodeEmpty = QStringLiteral("Enter valid referral code");

    explicit SignupPanel(QObject* parent = nullptr);

    // The constructor creates the widgets; the properties are CONSTANT, so the pointers must not
    // be changed afterwards.
    InputWidget* inptName;
    InputWidget* inptUserName;
    InputWidget* inptEmailOrPhone;
    InputWidget* inptPassword;
    InputWidget* inptReferralCode;
    ToggleWidget* toggleReferralCode;
    ToggleWidget* toggleButton;
    ButtonWidget* btnSignup;
    ButtonWidget* btnLogin;
    ButtonWidget* btnClose;
    ButtonWidget* btnTermsOfService;
    ButtonWidget* btnPrivacyPolicy;

    // Opens a web address in the external browser (the desktop's browser unless replaced).
    std::function<bool(const QUrl&)> openUrl;

    Q_INVOKABLE void OnSignUpButtonTap();
    Q_INVOKABLE void OnLoginButtonTap();
    Q_INVOKABLE void OnCloseButtonTap();
    Q_INVOKABLE void OnToggleButtonTap();
    Q_INVOKABLE void OnReferralToggleButtonTap();
    Q_INVOKABLE void OnTermsOfServiceButtonTap();
    Q_INVOKABLE void OnPrivacyPolicyButtonTap();
    Q_INVOKABLE void RemoveSpaceFunction();

protected:
    void OnShown() override;

private:
    // The message of the first broken rule, or an empty text.
    QString Validate() const;
    // Takes http and https addresses; others are logged and not opened.
    void OpenLink(const QString& link);
};
