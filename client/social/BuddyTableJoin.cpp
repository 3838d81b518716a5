/*
 * Takes the player from wherever they are to another player's table. Join decides whether a table
 * has to be left first; if so, a confirmation and a "LeaveTable" answer come before JoinRoom,
 * otherwise JoinRoom runs at once. The two callbacks travel through each asynchronous step until
 * the join is answered.
 */
#include "social/BuddyTableJoin.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "services/LoginSession.h"
#include "state/TableManager.h"
#include "ui/Navigator.h"
#include "ui/UIManager.h"

#include <QPointer>

namespace BuddyTableJoin {

namespace {

void JoinRoom(QObject* owner, const QString& namespaceName, const QString& roomId, std::function<void()> joined,
              std::function<void()> refused, bool leftTable)
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    DebugLog::Write(QStringLiteral("[BuddyTableJoin] room ") + roomId + QStringLiteral(" on /") + namespaceName);
    // Must come before the request below, which goes out on the socket chosen here.
    api->SetGameSocket(namespaceName);
    AwaitAnswer(
        owner, api->table().JoinRoom(roomId),
        [joined = std::move(joined)](const EventResponse<JoinRoomResponse>& answer) {
            // The table state is filled before `joined` runs, so the screen it shows finds the new
            // table's data.
            TableManager::Instance()->FillFromJoin(LoginSession::JoinFillOf(answer.result));
            joined();
        },
        [refused = std::move(refused), leftTable](const EventResponse<JoinRoomResponse>&) {
            // The table left for this one is gone: the lobby comes back under what is open.
            if (leftTable)
                Navigator::Open(PanelId::lobbyPanel);
            // `refused` defaults to an empty function, and calling an empty std::function throws.
            if (refused)
                refused();
        });
}

} // namespace

void Join(QObject* owner, const QString& leaveQuestion, const QString& namespaceName, const QString& roomId,
          std::function<void()> joined, std::function<void()> refused)
{
    // An open game panel is what counts as sitting at a table.
    if (!Navigator::IsOpen(PanelId::gamePanel)) {
        JoinRoom(owner, namespaceName, roomId, std::move(joined), std::move(refused), false);
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    // The question can stay open longer than the owner lives, so the answer checks this pointer
    // before using it.
    QPointer<QObject> guard(owner);
    ui->DisplayConfirmationPanel(
        leaveQuestion, Constants::Text::Yes, Constants::Text::No,
        [guard, namespaceName, roomId, joined = std::move(joined), refused = std::move(refused)] {
            APIManager* api = APIManager::Instance();
            if (!guard || !api)
                return;
            // Leaving is sent while the socket still points at the old table; JoinRoom repoints
            // it, so it may start only from this answer.
            AwaitAnswer(guard.data(), api->table().LeaveTable(),
                        [guard, namespaceName, roomId, joined, refused](const PlainEventResponse&) {
                            Navigator::Close(PanelId::gamePanel);
                            if (guard)
                                JoinRoom(guard.data(), namespaceName, roomId, joined, refused, true);
                        });
        },
        {});
}

} // namespace BuddyTableJoin
