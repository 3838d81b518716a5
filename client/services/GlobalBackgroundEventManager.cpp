/*
 * Runs an endless sequence on the clock that requests the live counters and turns the answers into
 * signals. The last successful count is kept between rounds to tell new notifications from ones
 * already announced.
 */
#include "services/GlobalBackgroundEventManager.h"

#include "core/Clock.h"
#include "services/SoundManager.h"
#include "state/UserManager.h"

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
        // A round without a connection or a player is skipped, and the managers are looked up
        // afresh in the next one.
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
        // The shown counters drop to zero but the remembered count stays: 3, a failure, then 3
        // again plays no sound.
        emit countersChanged(0, 0);
        return;
    }
    const qint32 notifications = answer.result.notificationsCounter;
    emit countersChanged(notifications, answer.result.buddyOnlineCounter);
    // Only a rise is announced: from 0 to 2 sounds, 2 to 2 or 2 to 1 does not. As a fall is stored
    // too, going from 1 back to 2 sounds again.
    if (lastNotificationCounter < notifications) {
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayGeneralNotificationSound();
        emit notificationsArrived();
    }
    lastNotificationCounter = notifications;
    emit profileRefreshDue();
}
