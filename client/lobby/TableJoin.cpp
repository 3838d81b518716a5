#include "lobby/TableJoin.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "startup/LoginSession.h"
#include "state/TableManager.h"
#include "ui/Panel.h"
#include "ui/UIManager.h"

#include <QPointer>

namespace TableJoin {

void Enter(QObject* owner, const QString& type, JoinRequest join, std::function<void()> joined)
{
    UIManager* ui = UIManager::Instance();
    APIManager* api = APIManager::Instance();
    ui->DisplayLoader(Constants::Message::PleaseWait);
    QPointer<QObject> guard(owner);
    api->LobbyAction(type, [guard, type, join = std::move(join),
                            joined = std::move(joined)](const EventResponse<LobbyActionResponse>& answer) mutable {
        UIManager* ui = UIManager::Instance();
        if (!guard || !ui)
            return;
        if (!answer.IsSuccess()) {
            ui->HideLoader();
            ui->DisplayMessagePanel(answer.message);
            return;
        }
        DebugLog::Write(QStringLiteral("[TableJoin] ") + type + QStringLiteral(" table on /") +
                        answer.result.namespaceText);
        APIManager::Instance()->SetGameSocket(answer.result.namespaceText);
        join([guard, joined = std::move(joined)](const EventResponse<JoinRoomResponse>& joinAnswer) {
            UIManager* ui = UIManager::Instance();
            if (!guard || !ui)
                return;
            ui->HideLoader();
            if (!joinAnswer.IsSuccess()) {
                ui->DisplayMessagePanel(joinAnswer.message);
                return;
            }
            TableManager::Instance()->FillFromJoin(LoginSession::JoinFillOf(joinAnswer.result));
            joined();
        });
    });
}

void ShowTable(const QString& panelToHide)
{
    UIManager* ui = UIManager::Instance();
    if (!panelToHide.isEmpty())
        MyExtension::Close(ui->GetPanel(panelToHide));
    MyExtension::Close(ui->GetPanel(QStringLiteral("lobbyPanel")));
    MyExtension::Open(ui->GetPanel(QStringLiteral("gamePanel")));
}

} // namespace TableJoin
