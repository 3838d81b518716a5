#pragma once

#include "core/Sequence.h"
#include "core/SingleInstance.h"

#include "net/APIManager.h"

#include <QObject>

// Polls the two live counters (unread notifications, buddies online) every 6 seconds while a
// player is logged in and connected and announces each answer: the lobby and the table show the
// counters, and the lobby refreshes the player's profile after each successful answer. The poll
// runs for the whole life of the app; the screens that listen are made after it.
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
    // The counters of an answer; a failed answer gives 0 and 0.
    void countersChanged(qint32 notifications, qint32 buddiesOnline);
    // A successful answer: the player's profile is due for a refresh ("PlayerProfile").
    void profileRefreshDue();
    // The unread count rose above the last successful count: the notifications panel, when shown,
    // reloads its list.
    void notificationsArrived();

private:
    Sequence Poll();
    void OnCounterResponse(const EventResponse<PlayerNotificationCounterResponse>& answer);
};
