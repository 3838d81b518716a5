#pragma once

#include "core/Sequence.h"
#include "core/SingleInstance.h"

#include "net/APIManager.h"

#include <QObject>

// Polls the two live counters (unread notifications, buddies online) every 6 seconds while a
// player is logged in and connected, shows them in the lobby and at the table, and refreshes the
// player's profile after each successful answer. The poll runs for the whole life of the app.
class GlobalBackgroundEventManager : public QObject, public SingleInstance<GlobalBackgroundEventManager>
{
    Q_OBJECT
public:
    static constexpr double kPollSeconds = 6.0;

    // Starts the poll on the clock; its first check is at once.
    explicit GlobalBackgroundEventManager(QObject* parent = nullptr);

    // The notification count of the last successful poll.
    qint32 lastNotificationCounter = 0;

    // Sends "GetLiveCounter" (the poll, and the notifications panel when it shows and hides).
    void NotificationCounterEvent();
    // Polling never stops.
    void StopNotificationCounterEvent() { }

signals:
    // The unread count rose above the last successful count: the notifications panel, when shown,
    // reloads its list.
    void notificationsArrived();

private:
    Sequence Poll();
    void OnCounterResponse(const EventResponse<PlayerNotificationCounterResponse>& answer);
    void ShowCounters(qint32 notifications, qint32 buddiesOnline);
};
