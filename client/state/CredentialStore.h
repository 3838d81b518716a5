#pragma once

#include "core/SingleInstance.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class SettingsStore;

// The remembered account: the password in the platform's protected credential storage (the
// Secret Service on Linux, the Keystore on Android) under the key "Password", the user name
// beside it in the settings store under "Username". There is no plain-text fallback: without a
// protected storage the password is not remembered, and `unavailable` is emitted once per run so
// that the player can be told.
//
// The storage answers asynchronously; every call takes a context object and a handler that runs
// on the UI thread once the storage has answered, and not at all if the context is gone by then.
class CredentialStore : public QObject, public SingleInstance<CredentialStore>
{
    Q_OBJECT
public:
    enum class Status { Ok, NotFound, Unavailable };
    Q_ENUM(Status)

    struct Credential
    {
        Status status = Status::NotFound;
        QString username;
        QString password;
    };

    static inline const QString DefaultService = QStringLiteral("Velmora");
    // The notice shown once when the password cannot be remembered on this device.
    static inline const QString UnavailableNotice =
        QStringLiteral("Your password can not be remembered on this device, as it has no secure password storage.");

    // `service` names the app's entries in the credential storage (tests use their own).
    explicit CredentialStore(SettingsStore* settings, const QString& service = DefaultService,
                             QObject* parent = nullptr);

    // Stores the user name and the password; the handler gets Ok once the password is in the
    // protected storage, Unavailable when it could not be stored there (nothing is kept then).
    void Remember(const QString& username, const QString& password, QObject* context, std::function<void(Status)> done);
    // The remembered user name and password; NotFound when none is remembered.
    void Recall(QObject* context, std::function<void(const Credential&)> done);
    // Removes the remembered password; the handler gets Ok when none is stored any more.
    void Forget(QObject* context, std::function<void(Status)> done);

    // False once the protected storage failed this run.
    bool IsAvailable() const { return m_available; }

signals:
    // The protected storage cannot be used; emitted at most once per run.
    void unavailable(const QString& reason);

private:
    void ReportUnavailable(const QString& reason);

    QPointer<SettingsStore> m_settings;
    QString m_service;
    bool m_available = true;
    bool m_noticeGiven = false;
};
