/*
 * Logs the player in to the game with a Facebook profile and reports Facebook friends to the game
 * server. StartLogin reaches GetFbIdAndName directly or by way of LoginWithFacebook; the profile
 * then goes into the server's login request, and OnLogin fills the session and opens the lobby.
 * The service's answers come through callbacks, so those that use this object first check that it
 * still exists.
 */
#include "services/FaceBookScript.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "services/AwaitAnswer.h"
#include "state/SettingsStore.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"

#include "net/APIManager.h"
#include "net/JsonRecord.h"

#include <QPointer>

FaceBookScript::FaceBookScript(std::unique_ptr<Facebook> service, QObject* parent)
    : QObject(parent)
    , m_service(std::move(service))
{
    // With a user already logged in, the constructor goes on to show the loader, so the UIManager
    // has to exist before this object.
    m_service->Init();
    if (m_service->IsLoggedIn())
        GetFbIdAndName();
}

void FaceBookScript::StartLogin()
{
    if (m_service->IsLoggedIn())
        GetFbIdAndName();
    else
        LoginWithFacebook();
}

void FaceBookScript::LoginWithFacebook()
{
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    // Turns null when this object is destroyed, which lets a late answer from the service be
    // dropped.
    QPointer<FaceBookScript> self(this);
    m_service->LogInWithReadPermissions(ReadPermissions, [self](bool ok, const QString& error) {
        if (!self)
            return;
        if (!ok) {
            DebugLog::Write(QStringLiteral("[FaceBookScript] login failed: ") + error);
            UIManager* ui = UIManager::Instance();
            ui->DisplayMessagePanel(Constants::Message::PleaseTryAgainLater);
            ui->HideLoader();
            return;
        }
        self->GetFbIdAndName();
    });
}

void FaceBookScript::GetFbIdAndName()
{
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    QPointer<FaceBookScript> self(this);
    m_service->GraphGet(QStringLiteral("/me?fields=id,name,email"), [self](bool ok, const QString& body) {
        if (!self)
            return;
        UIManager* ui = UIManager::Instance();
        const std::optional<JsonValue> me = ok ? JsonRecord::Parse(body) : std::nullopt;
        // A failed request, a body that does not parse and JSON that is not an object all end
        // here, before any profile field is touched.
        if (!me || !me->IsObject()) {
            DebugLog::Write(QStringLiteral("[FaceBookScript] profile request failed"));
            ui->HideLoader();
            ui->DisplayMessagePanel(Constants::Message::PleaseTryAgainLater);
            return;
        }
        // A key the answer leaves out keeps what is known already.
        FacebookProfileResponse profile{self->fbPlayerId, self->fbName, self->fbEmail};
        JsonRecord::ReadValue(me->element(), profile);
        self->fbPlayerId = profile.id;
        self->fbName = profile.name;
        self->fbEmail = profile.email;
        const PendingAnswer<LoginResponse> login = APIManager::Instance()->account().LoginPlayerFacebook(
            self->fbName, self->fbEmail, self->fbPlayerId, self->m_service->AccessToken());
        // The guard gives up after a time limit and hides the loader, which AwaitAnswer alone
        // would leave showing when no answer comes.
        self->m_guard.Watch(login);
        FaceBookScript* script = self.data();
        // The plain pointer is enough here, as the handlers do not run once their receiver is
        // gone.
        AwaitAnswer(
            script, login, [script](const EventResponse<LoginResponse>& answer) { script->OnLogin(answer); },
            [](const EventResponse<LoginResponse>&) {
                // A refused login clears the stored flag; a request abandoned by the guard does
                // not come here and leaves the flag as it was.
                SettingsStore::Instance()->SetInt(Constants::SettingsKeys::IsFBLoggedIn, 0);
            });
    });
}

void FaceBookScript::OnLogin(const EventResponse<LoginResponse>& answer)
{
    UIManager* ui = UIManager::Instance();
    // The session is filled before the lobby opens, so that the lobby finds the new player's data.
    // Re-joining comes last because its answer closes the lobby again in favour of the game.
    LoginSession::FillSession(answer.result, true, fbPlayerId);
    SettingsStore::Instance()->SetInt(Constants::SettingsKeys::IsFBLoggedIn, 1);
    Navigator::Close(PanelId::loginPanel);
    Navigator::Open(PanelId::lobbyPanel);
    LoginSession::RejoinTable(answer.result.room);
}

void FaceBookScript::GetFbFriendList()
{
    if (!m_service->IsLoggedIn())
        return;
    // Up to 100 friends are asked for and no further page is followed. The callback captures
    // nothing of this object, so it can run after the object is gone.
    m_service->GraphGet(QStringLiteral("/me/friends?limit=100"), [](bool ok, const QString& body) {
        UIManager* ui = UIManager::Instance();
        const std::optional<JsonValue> answer = ok ? JsonRecord::Parse(body) : std::nullopt;
        if (!answer || !answer->IsObject()) {
            ui->HideLoader();
            ui->DisplayMessagePanel(FriendsError);
            return;
        }
        const auto friends = FromJson<FacebbokFriendsListResponse>(*answer);
        QStringList ids;
        for (const auto& person : friends.data)
            ids.append(person.id);
        APIManager::Instance()->social().FbBuddy(ids).OnAnswer(nullptr, [](const PlainEventResponse& reply) {
            DebugLog::Write(QStringLiteral("[FaceBookScript] FbBuddy answered: ") + reply.status);
        });
    });
}

void FaceBookScript::LogOut()
{
    const UserManager* user = UserManager::Instance();
    // A session that did not come from Facebook leaves the service's own login untouched.
    if (user && user->IsFacebookLogin())
        m_service->LogOut();
}
