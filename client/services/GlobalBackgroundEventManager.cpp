#include "services/GlobalBackgroundEventManager.h"

#include "core/Clock.h"
#include "services/SoundManager.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"

#include "lobby/LobbyPanel.h"
#include "table/GamePanel.h"

GlobalBackgroundEventManager::GlobalBackgroundEventManager(QObject* parent)
    : QObject(parent)
{
    Clock::Instance()->Start(this, Poll());
}

Sequence GlobalBackgroundEventManager::Poll()
{
    for (;;) {
        const APIManager* api = APIManager::Instance();
        const UserManager* user = UserManager::Instance();
        if (api && api->isConnected() && user && !user->PlayerId().isEmpty())
            NotificationCounterEvent();
        co_await Wait(kPollSeconds);
    }
}

void GlobalBackgroundEventManager::NotificationCounterEvent()
{
    APIManager::Instance()->social().GetLiveCounter().OnAnswer(
        this, [this](const EventResponse<PlayerNotificationCounterResponse>& answer) { OnCounterResponse(answer); });
}

void GlobalBackgroundEventManager::OnCounterResponse(const EventResponse<PlayerNotificationCounterResponse>& answer)
{
    if (!answer.IsSuccess()) {
        ShowCounters(0, 0);
        return;
    }
    const qint32 notifications = answer.result.notificationsCounter;
    ShowCounters(notifications, answer.result.buddyOnlineCounter);
    if (lastNotificationCounter < notifications) {
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayGeneralNotificationSound();
        emit notificationsArrived();
    }
    lastNotificationCounter = notifications;
    if (auto* lobby = UIManager::Instance()->GetPanelAs<LobbyPanel>(QStringLiteral("lobbyPanel")))
        lobby->RefreshProfile();
}

void GlobalBackgroundEventManager::ShowCounters(qint32 notifications, qint32 buddiesOnline)
{
    const UIManager* ui = UIManager::Instance();
    auto* lobby = ui->GetPanelAs<LobbyPanel>(QStringLiteral("lobbyPanel"));
    auto* table = ui->GetPanelAs<GamePanel>(QStringLiteral("gamePanel"));
    if (lobby) {
        lobby->SetBuddyOnlineCounter(buddiesOnline);
        lobby->SetNotificationCounter(notifications);
    }
    if (table) {
        table->SetBuddyOnlineCounter(buddiesOnline);
        table->SetNotificationCounter(notifications);
    }
}
