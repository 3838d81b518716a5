/*
 * Carries a login answer into the player's session, takes the player back to a table left open,
 * and limits how long a login may stay unanswered. FillSession and RejoinTable are separate steps
 * for the caller to run in that order. LoginRequestGuard watches one request at a time, through a
 * timer and a handler on the same answer.
 */
#include "services/LoginSession.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "state/UserManager.h"
#include "ui/Panel.h"
#include "ui/UIManager.h"

#include "net/APIManager.h"

namespace LoginSession {

void FillSession(const LoginResponse& login, bool isFacebookLogin, const QString& fbPlayerId)
{
    // A field that is not copied here keeps the value a new LoginFill starts with, so a field
    // added to the records needs a line too.
    LoginFill fill;
    fill.playerId = login.playerId;
    fill.userId = login.userId;
    fill.username = login.username;
    fill.name = login.name;
    fill.chips = login.chips;
    fill.diamonds = login.diamonds;
    fill.xpLevel = login.xpLevel;
    fill.profilePictureType = login.profilePictureType;
    fill.profilePictureUrl = login.profilePictureUrl;
    fill.avatarId = login.avatarId;
    UserManager::Instance()->FillFromLogin(fill, isFacebookLogin, fbPlayerId);
}

JoinFill JoinFillOf(const JoinRoomResponse& join)
{
    JoinFill fill;
    fill.roomId = join.roomId;
    fill.bootAmount = join.bootAmount;
    fill.chaalLimit = join.chaalLimit;
    fill.potLimit = join.potLimit;
    fill.maxBlind = join.maxBlind;
    fill.dealerPic = join.dealerPic;
    fill.minBlind = join.minBlind;
    fill.tableSpeed = join.tableSpeed;
    fill.noOfPlayers = join.noOfPlayers;
    fill.tableType = join.tableType;
    fill.tableLogo = join.tableLogo;
    fill.typeOfTable = join.typeOfTable;
    fill.tableNumber = join.tableNumber;
    return fill;
}

void RejoinTable(const RoomDataClass& room)
{
    // An empty room id means that there is no table to return to, and the player stays where they
    // are.
    if (room.roomId.isEmpty())
        return;
    APIManager* api = APIManager::Instance();
    // The room's namespace is selected before the request about that room is made.
    api->SetGameSocket(room.namespaceString);
    api->table().ReconnectGame(room.roomId).OnAnswer(nullptr, [](const EventResponse<JoinRoomResponse>& answer) {
        if (!answer.IsSuccess()) {
            DebugLog::Write(QStringLiteral("[LoginSession] the table could not be re-joined: ") + answer.message);
            return;
        }
        // The table's data is in place before the game panel opens. A refusal is only logged,
        // which leaves the lobby open.
        TableManager::Instance()->FillFromJoin(JoinFillOf(answer.result));
        Navigator::Close(PanelId::lobbyPanel);
        Navigator::Open(PanelId::gamePanel);
    });
}

} // namespace LoginSession

LoginRequestGuard::LoginRequestGuard(QObject* parent)
    : QObject(parent)
{ }

void LoginRequestGuard::Watch(const PendingAnswer<LoginResponse>& answer)
{
    // The earlier request and its timer are dropped before the new one is stored; otherwise the
    // old timer could give up the new request.
    m_answer.Abandon();
    Stop();
    m_answer = answer;
    // A failed answer stops the timer as well, as the limit is only for silence.
    m_answer.OnAnswer(this, [this](const EventResponse<LoginResponse>&) { Stop(); });
    m_timer = Clock::Instance()->After(kTimeoutSeconds, this, [this] {
        // This timer has fired, so its id is forgotten and Stop will not use it again.
        m_timer = 0;
        if (!m_answer.IsWaiting())
            return;
        // Abandoned before the player is told to try again, so that a late answer cannot still log
        // them in.
        m_answer.Abandon();
        DebugLog::Write(QStringLiteral("[LoginSession] no answer to the login request: given up"));
        UIManager* ui = UIManager::Instance();
        ui->HideLoader();
        ui->DisplayMessagePanel(Constants::Message::PleaseTryAgainLater);
    });
}

void LoginRequestGuard::Stop()
{
    // Zero stands for no timer, which makes repeated calls harmless.
    if (m_timer != 0) {
        Clock::Instance()->Stop(m_timer);
        m_timer = 0;
    }
}
