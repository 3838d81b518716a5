/*
 * Splits a remembered login between the settings store and the platform's credential storage, with
 * one keychain job per call. A call starts its job and returns at once; when the job finishes, its
 * result is turned into a Status and passed on through Answer. Storage failures go through
 * ReportUnavailable first, so IsAvailable is already false when the handler runs.
 */
#include "state/CredentialStore.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "platform/KeychainJob.h"
#include "state/SettingsStore.h"


namespace {

// A QPointer is null both for a destroyed object and for none given, so hadContext tells the two
// apart: a call made without a context is still answered, one whose context has died is not. An
// empty handler is skipped.
template <typename Handler, typename... Args>
void Answer(const QPointer<QObject>& context, bool hadContext, const Handler& done, Args&&... args)
{
    if (done && (!hadContext || context))
        done(std::forward<Args>(args)...);
}

} // namespace

CredentialStore::CredentialStore(SettingsStore* settings, const QString& service, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_service(service)
{ }

void CredentialStore::ReportUnavailable(const QString& reason)
{
    // A later success does not set this back, and later calls still try the storage.
    m_available = false;
    DebugLog::Write(QStringLiteral("[CredentialStore] protected storage unavailable: ") + reason);
    if (m_noticeGiven)
        return;
    // Set before the signal is emitted, so a slot that causes another failure does not bring a
    // second notice.
    m_noticeGiven = true;
    emit unavailable(reason);
}

void CredentialStore::Remember(const QString& username, const QString& password, QObject* context,
                               std::function<void(Status)> done)
{
    if (m_settings)
        m_settings->SetString(Constants::SettingsKeys::Username, username);
    auto* job = NewKeychainJob<QKeychain::WritePasswordJob>(m_service, Constants::SettingsKeys::Password);
    job->setTextData(password);
    const QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    // The store is the receiver, so if it is destroyed first the connection goes with it and the
    // handler is not called.
    connect(job, &QKeychain::Job::finished, this, [this, guard, hadContext, done](QKeychain::Job* finished) {
        if (finished->error() == QKeychain::NoError) {
            Answer(guard, hadContext, done, Status::Ok);
            return;
        }
        ReportUnavailable(finished->errorString());
        Answer(guard, hadContext, done, Status::Unavailable);
    });
    job->start();
}

void CredentialStore::Recall(QObject* context, std::function<void(const Credential&)> done)
{
    const QString username = m_settings ? m_settings->GetString(Constants::SettingsKeys::Username) : QString();
    auto* job = NewKeychainJob<QKeychain::ReadPasswordJob>(m_service, Constants::SettingsKeys::Password);
    const QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    connect(job, &QKeychain::Job::finished, this, [this, guard, hadContext, done, username](QKeychain::Job* finished) {
        Credential credential;
        credential.username = username;
        switch (finished->error()) {
        case QKeychain::NoError:
            // The signal carries the base type; the cast holds because this job was created as a
            // ReadPasswordJob.
            credential.password = static_cast<QKeychain::ReadPasswordJob*>(finished)->textData();
            credential.status = Status::Ok;
            break;
        // Nothing stored is a normal result and does not count as a failure of the storage.
        case QKeychain::EntryNotFound: credential.status = Status::NotFound; break;
        default:
            ReportUnavailable(finished->errorString());
            credential.status = Status::Unavailable;
            break;
        }
        Answer(guard, hadContext, done, credential);
    });
    job->start();
}

void CredentialStore::Forget(QObject* context, std::function<void(Status)> done)
{
    auto* job = NewKeychainJob<QKeychain::DeletePasswordJob>(m_service, Constants::SettingsKeys::Password);
    const QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    connect(job, &QKeychain::Job::finished, this, [this, guard, hadContext, done](QKeychain::Job* finished) {
        const QKeychain::Error error = finished->error();
        // A missing entry counts as success, as the aim is that no password is left.
        if (error == QKeychain::NoError || error == QKeychain::EntryNotFound) {
            Answer(guard, hadContext, done, Status::Ok);
            return;
        }
        ReportUnavailable(finished->errorString());
        Answer(guard, hadContext, done, Status::Unavailable);
    });
    job->start();
}
