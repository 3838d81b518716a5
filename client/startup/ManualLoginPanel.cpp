/*
 * Collects a user name and a password, checks them locally, sends them to the account API and,
 * once the login answer arrives, fills the session and opens the lobby. The close button and the
 * two links close this panel and open another one. Remembering the account runs on its own: the
 * lobby opens without waiting for the credential store, whose answer comes later and may take back
 * the remembered flag.
 */
#include "startup/ManualLoginPanel.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "services/AwaitAnswer.h"
#include "state/CredentialStore.h"
#include "state/SettingsStore.h"
#include "ui/UIManager.h"

#include "net/APIManager.h"

ManualLoginPanel::ManualLoginPanel(QObject* parent)
    : Panel(parent)
{
    inptUserName = MakeInput(QStringLiteral("inptUserName"));
    inptUserName->setPlaceholder(QStringLiteral("Username"));
    inptPassword = MakeInput(QStringLiteral("inptPassword"));
    inptPassword->setPlaceholder(QStringLiteral("Password"));
    inptPassword->setPassword(true);
    btnLogin = MakeButton(QStringLiteral("btnLogin"));
    btnLogin->setLabel(QStringLiteral("LOGIN"));
    btnSignUpNavigation = MakeButton(QStringLiteral("btnSignUpNavigation"));
    btnSignUpNavigation->setLabel(QStringLiteral("Create an account"));
    btnOnForgotPasswordTap = MakeButton(QStringLiteral("btnOnForgotPasswordTap"));
    btnOnForgotPasswordTap->setLabel(QStringLiteral("Forgot password?"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    btnLogin->OnTap(this, &ManualLoginPanel::OnLoginButtonTap);
    btnSignUpNavigation->OnTap(this, &ManualLoginPanel::OnSignUpNavigationButtonTap);
    btnOnForgotPasswordTap->OnTap(this, &ManualLoginPanel::OnForgotPasswordTap);
    btnClose->OnTap(this, &ManualLoginPanel::OnCloseButtonTap);
    // Submitting the password field runs the same handler as the button, so both ways pass the
    // same checks.
    connect(inptPassword, &InputWidget::submitted, this, &ManualLoginPanel::OnLoginButtonTap);
}

void ManualLoginPanel::OnShown()
{
    inptUserName->SetText(QString());
    inptPassword->SetText(QString());
}

void ManualLoginPanel::OnLoginButtonTap()
{
    UIManager* ui = UIManager::Instance();
    const QString username = inptUserName->text();
    const QString password = inptPassword->text();
    if (username.isEmpty()) {
        ui->DisplayMessagePanel(Constants::Message::UsernameLengthCanNotBeNull);
        return;
    }
    // Five characters such as "abcde" are refused here without a request; six pass, as the limit
    // is 6.
    if (password.size() < minPasswordLength) {
        ui->DisplayMessagePanel(Constants::Message::PasswordInvalidLength);
        return;
    }
    const PendingAnswer<LoginResponse> login = APIManager::Instance()->account().LoginPlayer(username, password);
    m_guard.Watch(login);
    // The texts are captured by value, because the fields may have been edited or cleared by
    // OnShown before the answer arrives, and what is remembered must be what was sent.
    AwaitAnswer(this, login, [this, username, password](const EventResponse<LoginResponse>& answer) {
        // The session is filled before the lobby opens, so code that runs on opening it already
        // finds the session in place.
        LoginSession::FillSession(answer.result, false, QString());
        Remember(username, password);
        MyExtension::Close(this);
        Navigator::Open(PanelId::lobbyPanel);
    });
}

void ManualLoginPanel::Remember(const QString& username, const QString& password)
{
    // Raised before the storage answers; the handler below lowers it to 0 again on a status other
    // than Ok.
    SettingsStore::Instance()->SetInt(Constants::SettingsKeys::IsManualLoggedIn, 1);
    CredentialStore::Instance()->Remember(username, password, this, [](CredentialStore::Status status) {
        if (status == CredentialStore::Status::Ok) {
            DebugLog::Write(QStringLiteral("[ManualLoginPanel] the account is remembered"));
            return;
        }
        // Without a protected storage the account is not remembered at all; the player is told
        // once per run, when the store first finds it missing.
        if (SettingsStore* settings = SettingsStore::Instance())
            settings->SetInt(Constants::SettingsKeys::IsManualLoggedIn, 0);
    });
}

void ManualLoginPanel::OnSignUpNavigationButtonTap()
{
    MyExtension::Close(this);
    Navigator::Open(PanelId::signupPanel);
}

void ManualLoginPanel::OnForgotPasswordTap()
{
    MyExtension::Close(this);
    Navigator::Open(PanelId::forgotPasswordPanel);
}

void ManualLoginPanel::OnCloseButtonTap()
{
    MyExtension::Close(this);
    Navigator::Open(PanelId::loginPanel);
}
