/*
 * Logs a remembered player in without a tap, or waits for one of the two buttons. On showing, the
 * remembered account comes first; if its password cannot be recalled, or no such login is noted,
 * the remembered Facebook login is tried. Password logins are finished here, up to the lobby and
 * the return to a table, while Facebook logins are handed to FaceBookScript.
 */
#include "startup/LoginPanel.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "core/LanguageText.h"
#include "services/AwaitAnswer.h"
#include "services/FaceBookScript.h"
#include "state/CredentialStore.h"
#include "state/SettingsStore.h"
#include "ui/UIManager.h"

#include "net/APIManager.h"

#include <QPointer>

LoginPanel::LoginPanel(QObject* parent)
    : Panel(parent)
{
    txtLoginWithFacebookBtn = MakeText(QStringLiteral("txtLoginWithFacebookBtn"));
    txtGetFreeChips = MakeText(QStringLiteral("txtGetFreeChips"));
    txtUserLoginBtn = MakeText(QStringLiteral("txtUserLoginBtn"));
    btnLoginWithFacebook = MakeButton(QStringLiteral("btnLoginWithFacebook"));
    btnUserLogin = MakeButton(QStringLiteral("btnUserLogin"));
    btnLoginWithFacebook->OnTap(this, &LoginPanel::OnLoginWithFacebookButtonTap);
    btnUserLogin->OnTap(this, &LoginPanel::OnUserLoginButtonTap);
}

void LoginPanel::OnShown()
{
    txtLoginWithFacebookBtn->SetText(LanguageText::LoginWithFacebookText());
    txtGetFreeChips->SetText(LanguageText::Get10LacChipsFreeText());
    txtUserLoginBtn->SetText(LanguageText::UserLoginText());

    const SettingsStore* settings = SettingsStore::Instance();
    // The flags are read whenever the panel is shown, so showing it again while a flag is still 1
    // logs in again.
    if (settings->GetInt(Constants::SettingsKeys::IsManualLoggedIn) == 1)
        LoginRememberedAccount();
    else
        LoginRememberedFacebook();
}

void LoginPanel::LoginRememberedAccount()
{
    // Recall answers through a callback, and the QPointer turns null if the panel is deleted
    // before that.
    QPointer<LoginPanel> self(this);
    CredentialStore::Instance()->Recall(this, [self](const CredentialStore::Credential& credential) {
        // The player may have gone on to the manual login meanwhile; a hidden panel must not start
        // a login.
        if (!self || !self->IsShown())
            return;
        if (credential.status == CredentialStore::Status::Ok) {
            self->OnManualoginButtonTap(credential.username, credential.password);
            return;
        }
        DebugLog::Write(QStringLiteral("[LoginPanel] the remembered account has no stored password"));
        self->LoginRememberedFacebook();
    });
}

void LoginPanel::LoginRememberedFacebook()
{
    if (SettingsStore::Instance()->GetInt(Constants::SettingsKeys::IsFBLoggedIn) == 1)
        OnLoginWithFacebookButtonTap();
}

void LoginPanel::OnLoginWithFacebookButtonTap()
{
    FaceBookScript* facebook = FaceBookScript::Instance();
    // Also reached from LoginRememberedFacebook, so the message can appear without a tap.
    if (!facebook) {
        UIManager::Instance()->DisplayMessagePanel(Constants::Message::PleaseTryAgainLater);
        return;
    }
    facebook->StartLogin();
}

void LoginPanel::OnUserLoginButtonTap()
{
    MyExtension::Close(this);
    Navigator::Open(PanelId::manualLoginPanel);
}

void LoginPanel::OnManualoginButtonTap(const QString& uName, const QString& pwd)
{
    const PendingAnswer<LoginResponse> login = APIManager::Instance()->account().LoginPlayer(uName, pwd);
    m_guard.Watch(login);
    AwaitAnswer(this, login, [this](const EventResponse<LoginResponse>& answer) {
        LoginSession::FillSession(answer.result, false, QString());
        MyExtension::Close(this);
        Navigator::Open(PanelId::lobbyPanel);
        // Comes last: a successful reconnect hides the lobby, so the lobby has to be open by then.
        LoginSession::RejoinTable(answer.result.room);
    });
}
