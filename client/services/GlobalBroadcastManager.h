#pragma once

#include "core/SingleInstance.h"

#include "net/EventSubscriptions.h"
#include "net/TableRecords.h"

#include <QObject>

#include <functional>

// The account-wide pushes of the default namespace: a login of the same account elsewhere,
// announcements and notices, balance changes and maintenance. The lobby turns them on once per
// login.
class GlobalBroadcastManager : public QObject, public SingleInstance<GlobalBroadcastManager>
{
    Q_OBJECT
public:
    static inline const QString OtherDeviceLoginText =
        QStringLiteral("Try to connect it again or Try restarting Teen Patti.");
    static inline const QString MaintenanceText = QStringLiteral("Game is under maintenance");

    explicit GlobalBroadcastManager(QObject* parent = nullptr);

    // Whether the five handlers are registered.
    bool isBroadcastEnable = false;

    // Quits the application (the OK of the two closing dialogs).
    std::function<void()> quitApplication;

    void EnableBroadcasts();
    void DisableBroadcasts();

private:
    void OnNewLoginReceived();
    void OnMessage(const MessageBroadcast& message);
    void OnPlayerChipsDiamondsUpdate(const ::OnPlayerChipsDiamondsUpdate& update);
    void OnMaintenance();
    void OnNotification(const MessageBroadcast& message);

    EventSubscriptions m_handlers;
};
