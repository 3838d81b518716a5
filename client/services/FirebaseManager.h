#pragma once

#include "core/SingleInstance.h"

#include "platform/PushMessaging.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>

// Obtains the push-messaging registration token that the logins carry. The token arrives on the
// service's thread at some time after start; it is stored and read as one indivisible value, and
// may still be empty when the first login goes out.
class FirebaseManager : public QObject, public SingleInstance<FirebaseManager>
{
    Q_OBJECT
public:
    // The desktop stand-in unless a service is given.
    explicit FirebaseManager(std::unique_ptr<PushMessaging> service = {}, QObject* parent = nullptr);
    ~FirebaseManager() override;

    // Sets the token to empty and asks the service to check its dependencies.
    void Start();

    QString FCMToken() const;

private:
    void SetToken(const QString& token);

    mutable QMutex m_lock;
    QString _fcmToken;
    std::unique_ptr<PushMessaging> m_service;
};
