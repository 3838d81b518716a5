/*
 * Gathers the data of a new account, checks it field by field and sends it to the account API; the
 * answer handler closes the form, opens the user login and shows the server's message. Two toggles
 * steer the form: the terms toggle enables the sign-up button, and the referral toggle shows the
 * code field and decides whether its text is checked and sent. The user name is normalised while
 * it is typed. The legal links go through OpenLink, which hands web addresses to a replaceable
 * opener.
 */
#include "startup/SignupPanel.h"

#include "services/AwaitAnswer.h"
#include "startup/AccountChecks.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "ui/UIManager.h"

#include "net/APIManager.h"
#include "net/Addresses.h"

#include <QDesktopServices>
#include <QRegularExpression>

SignupPanel::SignupPanel(QObject* parent)
    : Panel(parent)
    , openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    inptName = MakeInput(QStringLiteral("inptName"));
    inptName->setPlaceholder(QStringLiteral("Name"));
    inptUserName = MakeInput(QStringLiteral("inptUserName"));
    inptUserName->setPlaceholder(QStringLiteral("Username"));
    inptEmailOrPhone = MakeInput(QStringLiteral("inptEmailOrPhone"));
    inptEmailOrPhone->setPlaceholder(QStringLiteral("Email or mobile number"));
    inptPassword = MakeInput(QStringLiteral("inptPassword"));
    inptPassword->setPlaceholder(QStringLiteral("Password"));
    inptPassword->setPassword(true);
    inptReferralCode = MakeInput(QStringLiteral("inptReferralCode"));
    inptReferralCode->setPlaceholder(QStringLiteral("Referral code"));
    toggleReferralCode = MakeToggle(QStringLiteral("toggleReferralCode"));
    toggleReferralCode->setLabel(QStringLiteral("I have a referral code"));
    toggleButton = MakeToggle(QStringLiteral("toggleButton"));
    toggleButton->setLabel(QStringLiteral("I accept the terms"));
    btnSignup = MakeButton(QStringLiteral("btnSignup"));
    btnSignup->setLabel(QStringLiteral("SIGN UP"));
    btnLogin = MakeButton(QStringLiteral("btnLogin"));
    btnLogin->setLabel(QStringLiteral("Already have an account? Login"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    btnTermsOfService = MakeButton(QStringLiteral("btnTermsOfService"));
    btnTermsOfService->setLabel(QStringLiteral("Terms of Service"));
    btnPrivacyPolicy = MakeButton(QStringLiteral("btnPrivacyPolicy"));
    btnPrivacyPolicy->setLabel(QStringLiteral("Privacy Policy"));

    btnSignup->OnTap(this, &SignupPanel::OnSignUpButtonTap);
    btnLogin->OnTap(this, &SignupPanel::OnLoginButtonTap);
    btnClose->OnTap(this, &SignupPanel::OnCloseButtonTap);
    btnTermsOfService->OnTap(this, &SignupPanel::OnTermsOfServiceButtonTap);
    btnPrivacyPolicy->OnTap(this, &SignupPanel::OnPrivacyPolicyButtonTap);
    connect(toggleButton, &ToggleWidget::toggled, this, &SignupPanel::OnToggleButtonTap);
    connect(toggleReferralCode, &ToggleWidget::toggled, this, &SignupPanel::OnReferralToggleButtonTap);
    connect(inptUserName, &InputWidget::edited, this, &SignupPanel::RemoveSpaceFunction);
}

void SignupPanel::OnShown()
{
    for (InputWidget* field : {inptName, inptUserName, inptEmailOrPhone, inptPassword, inptReferralCode})
        field->SetText(QString());
    toggleButton->SetChecked(false);
    toggleReferralCode->SetChecked(false);
    // Set directly, so the disabled starting state does not depend on SetChecked emitting toggled
    // when the value was already false.
    btnSignup->setInteractable(false);
    inptReferralCode->setVisible(false);
}

// Drops spaces and lowers the case: "John Doe" becomes "johndoe". Other characters, a tab for
// example, are left for Validate to refuse.
void SignupPanel::RemoveSpaceFunction()
{
    QString text = inptUserName->text();
    text.remove(QLatin1Char(' '));
    inptUserName->SetText(text.toLower());
}

void SignupPanel::OnToggleButtonTap()
{
    btnSignup->setInteractable(toggleButton->checked());
}

void SignupPanel::OnReferralToggleButtonTap()
{
    inptReferralCode->setVisible(toggleReferralCode->checked());
}

// The first broken rule ends the check, so the player sees one message at a time.
QString SignupPanel::Validate() const
{
    // The last hyphen in the class is a literal one: "user_1-a" matches, "user.1" does not. An
    // empty text would match too, so emptiness is tested separately before.
    static const QRegularExpression usernamePattern(QStringLiteral("^[a-zA-Z0-9-_]*$"));
    if (inptName->text().isEmpty())
        return Constants::Message::NameLengthCanNotBeNull;
    if (inptUserName->text().isEmpty())
        return UsernameEmpty;
    if (!usernamePattern.match(inptUserName->text()).hasMatch())
        return Constants::Message::UsernameSpecialCharacter;
    // An empty text means that the contact is accepted; otherwise it is the message to show.
    const QString contact = AccountChecks::CheckEmailOrMobile(inptEmailOrPhone->text(), minMobileLength);
    if (!contact.isEmpty())
        return contact;
    if (inptPassword->text().size() < minPasswordLength)
        return Constants::Message::PasswordInvalidLength;
    if (toggleReferralCode->checked() && inptReferralCode->text().isEmpty())
        return ReferralCodeEmpty;
    return {};
}

void SignupPanel::OnSignUpButtonTap()
{
    UIManager* ui = UIManager::Instance();
    const QString problem = Validate();
    if (!problem.isEmpty()) {
        ui->DisplayMessagePanel(problem);
        return;
    }
    // Switching the toggle off hides the field but keeps its text, so the text is read only with
    // the toggle on; otherwise an empty code is sent.
    const QString referral = toggleReferralCode->checked() ? inptReferralCode->text() : QString();
    AwaitAnswer(this,
                APIManager::Instance()->account().RegisterPlayer(
                    inptName->text(), inptUserName->text(), inptEmailOrPhone->text(), inptPassword->text(), referral),
                [this](const EventResponse<RegisterResponse>& answer) {
                    UIManager* ui = UIManager::Instance();
                    MyExtension::Close(this);
                    Navigator::Open(PanelId::manualLoginPanel);
                    // Shown last, after the login panel has been opened.
                    ui->DisplayMessagePanel(answer.message);
                });
}

void SignupPanel::OnLoginButtonTap()
{
    MyExtension::Close(this);
    Navigator::Open(PanelId::manualLoginPanel);
}

void SignupPanel::OnCloseButtonTap()
{
    MyExtension::Close(this);
    Navigator::Open(PanelId::loginPanel);
}

void SignupPanel::OpenLink(const QString& link)
{
    const QUrl url(link);
    // QUrl gives the scheme in lower case, so two comparisons are enough. Text without a scheme,
    // or with another such as ftp, ends in the log and the player gets no message.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        DebugLog::Write(QStringLiteral("[SignupPanel] not a web address: ") + link);
        return;
    }
    // An empty std::function throws when called, so it is tested first; a missing opener and a
    // failed one give the same message.
    if (!openUrl || !openUrl(url))
        UIManager::Instance()->DisplayMessagePanel(QStringLiteral("Could not open ") + link);
}

void SignupPanel::OnTermsOfServiceButtonTap()
{
    OpenLink(Constants::SubDomains::termsOfServiceFullLink());
}

void SignupPanel::OnPrivacyPolicyButtonTap()
{
    OpenLink(Constants::SubDomains::privacyPolicyFullLink());
}
