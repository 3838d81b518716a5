/*
 * Gets a push registration token and keeps it for readers on other threads. Start empties the
 * token and checks the dependencies; only a good outcome subscribes to tokens and messages. The
 * mutex covers both the write from the service's thread and the read in FCMToken.
 */
#include "services/FirebaseManager.h"

#include "core/DebugLog.h"

#include "platform/PushMessagingDesktop.h"

#include <QMutexLocker>

FirebaseManager::FirebaseManager(std::unique_ptr<PushMessaging> service, QObject* parent)
    : QObject(parent)
    , m_service(service ? std::move(service) : std::make_unique<PushMessagingDesktop>())
{ }

FirebaseManager::~FirebaseManager()
{
    // The service's threads reach this object: end them first.
    m_service.reset();
}

void FirebaseManager::Start()
{
    // Emptied before the check begins; done later, it could wipe a token that the service's thread
    // had just delivered.
    SetToken(QString());
    // The callbacks use this plain pointer because reset() in the destructor empties m_service
    // before destroying the service, while a callback may still be running.
    PushMessaging* service = m_service.get();
    service->CheckDependencies([this, service](PushMessaging::Dependency status) {
        if (status != PushMessaging::Dependency::Available) {
            DebugLog::Write(QStringLiteral("[FirebaseManager] Could not resolve all Firebase dependencies: %1")
                                .arg(QStringLiteral("Missing")));
            return;
        }
        service->OnTokenReceived([this](const QString& token) {
            SetToken(token);
            // Only the token's length is logged, which keeps the token itself out of the log.
            DebugLog::Write(
                QStringLiteral("[FirebaseManager] registration token received (%1 characters)").arg(token.size()));
        });
        service->OnMessageReceived([](const QString& from) {
            DebugLog::Write(QStringLiteral("[FirebaseManager] Received a new message from: ") + from);
        });
    });
}

QString FirebaseManager::FCMToken() const
{
    // The copy to return is made before the lock is released.
    QMutexLocker locker(&m_lock);
    return _fcmToken;
}

void FirebaseManager::SetToken(const QString& token)
{
    QMutexLocker locker(&m_lock);
    _fcmToken = token;
}
