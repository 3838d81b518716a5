/*
 * Chains the two requests of a table join by sending the second from the answer handler of the
 * first, and swaps the lobby for the table screen. Enter touches no panel itself; that is left to
 * the `joined` callback.
 */
#include "lobby/TableJoin.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "services/AwaitAnswer.h"
#include "services/LoginSession.h"
#include "state/TableManager.h"
#include "ui/Panel.h"
#include "ui/UIManager.h"

namespace TableJoin {

void Enter(QObject* owner, const QString& type, JoinRequest join, std::function<void()> joined)
{
    // The loader of the first step gives way to the one of the second in the same turn.
    AwaitAnswer(owner, APIManager::Instance()->lobby().LobbyAction(type),
                [owner, type, join = std::move(join),
                 joined = std::move(joined)](const EventResponse<LobbyActionResponse>& answer) {
                    DebugLog::Write(QStringLiteral("[TableJoin] ") + type + QStringLiteral(" table on /") +
                                    answer.result.namespaceText);
                    // Has to come before join(), whose request goes out on this socket.
                    APIManager::Instance()->SetGameSocket(answer.result.namespaceText);
                    AwaitAnswer(owner, join(), [joined](const EventResponse<JoinRoomResponse>& joinAnswer) {
                        // The state is filled before joined() runs, so a table screen opened there
                        // finds it ready.
                        TableManager::Instance()->FillFromJoin(LoginSession::JoinFillOf(joinAnswer.result));
                        joined();
                    });
                });
}

void ShowTable(std::optional<PanelId> panelToHide)
{
    if (panelToHide)
        Navigator::Close(*panelToHide);
    Navigator::Close(PanelId::lobbyPanel);
    Navigator::Open(PanelId::gamePanel);
}

} // namespace TableJoin
