// The remembered password against a real Secret Service (run inside dbus-run-session with an
// unlocked gnome-keyring, as ./test does), and the path without any protected storage (this
// suite's second executable runs with an unreachable session bus).
#include "core/Constants.h"
#include "state/CredentialStore.h"
#include "state/SettingsStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

// The store answers through callbacks, so the three ...AndWait helpers turn each call into one
// that returns its result, and the tests read as plain sequences. init() builds a new settings
// directory and store for each test and decides whether the test belongs in this executable;
// cleanup() removes what was stored.
class TstCredentialStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rememberRecallForget_data();
    void rememberRecallForget();
    void nothingRemembered();
    void goneContextGetsNoAnswer();
    void aStoreGoneBeforeItsAnswer();
    void withoutProtectedStorage();

private:
    CredentialStore::Status RememberAndWait(const QString& username, const QString& password);
    CredentialStore::Credential RecallAndWait();
    CredentialStore::Status ForgetAndWait();
    bool SettingsFileContains(const QByteArray& text) const;

    // True when a Secret Service is expected. initTestCase() sets it once, and from then on it
    // selects which tests run and which results they expect.
    bool m_expectStorage = true;
    // The declaration order matters: the store is given a plain pointer to the settings, and the
    // settings live in the directory. Members are destroyed in reverse order, so the store goes
    // first and the directory last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<CredentialStore> m_store;
};

void TstCredentialStore::initTestCase()
{
    // Only the presence of the variable counts; even an empty value turns the expectation of
    // storage off.
    m_expectStorage = !qEnvironmentVariableIsSet("VELMORA_EXPECT_NO_KEYCHAIN");
}

// Runs before each test and data row. A QSKIP here skips that test, so the tests themselves need
// no check of their surroundings.
void TstCredentialStore::init()
{
    const QString test = QString::fromLatin1(QTest::currentTestFunction());
    // The one test that runs in both executables; it picks its expected status from
    // m_expectStorage.
    const bool eitherWay = test == QLatin1String("aStoreGoneBeforeItsAnswer");
    // Skips when the test and the executable do not match. With storage expected,
    // withoutProtectedStorage gives true == true and is skipped; without it, nothingRemembered
    // gives false == false and is skipped as well.
    if (!eitherWay && m_expectStorage == (test == QLatin1String("withoutProtectedStorage")))
        QSKIP(m_expectStorage ? "runs in the executable without a session bus" : "needs a Secret Service");
    if (m_expectStorage) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("no D-Bus session bus: run inside dbus-run-session with gnome-keyring-daemon --unlock");
        const QString secrets = QStringLiteral("org.freedesktop.secrets");
        const bool running = bus.interface()->isServiceRegistered(secrets).value();
        // A service that is not running yet is good enough if the bus can start it on demand, so
        // the test is skipped only when neither holds.
        const bool activatable = bus.interface()->activatableServiceNames().value().contains(secrets);
        if (!running && !activatable)
            QSKIP("no Secret Service on the session bus: start gnome-keyring-daemon --unlock --components=secrets");
    }
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<SettingsStore>(m_dir->path());
    // The process id keeps the entries of this run apart from those of other runs. Tests that
    // build a second store must form the same name to reach the same entry.
    const QString service = QStringLiteral("VelmoraTest-%1").arg(QCoreApplication::applicationPid());
    m_store = std::make_unique<CredentialStore>(m_settings.get(), service);
}

void TstCredentialStore::cleanup()
{
    // The stored password lives outside the temporary directory, so deleting the directory would
    // leave it behind; it has to be forgotten while the store still exists. The pointer can be
    // null when init() skipped the test before creating the store.
    if (m_store && m_expectStorage)
        ForgetAndWait();
    // Users go before what they use: the store points to the settings, and the settings' file is
    // in the directory.
    m_store.reset();
    m_settings.reset();
    m_dir.reset();
}

// Returns the store's answer, or NotFound if none came within 30 seconds. The tests expect Ok or
// Unavailable from Remember, so a time-out also fails their comparison.
CredentialStore::Status TstCredentialStore::RememberAndWait(const QString& username, const QString& password)
{
    std::optional<CredentialStore::Status> result;
    m_store->Remember(username, password, this, [&result](CredentialStore::Status status) { result = status; });
    // The storage answers asynchronously, never before the call returns.
    [&] {
        // The QVERIFY macros leave the enclosing function with a bare return, which does not
        // compile in a function that returns a value. The lambda gives them a void function to
        // leave, and the helper then still reaches its own return.
        QVERIFY2(!result.has_value(), "answered before the storage was asked");
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 30000);
    }();
    return result.value_or(CredentialStore::Status::NotFound);
}

// Waits like RememberAndWait. After a time-out the caller gets a default-constructed Credential,
// and the failed wait has already marked the test as failed.
CredentialStore::Credential TstCredentialStore::RecallAndWait()
{
    std::optional<CredentialStore::Credential> result;
    m_store->Recall(this, [&result](const CredentialStore::Credential& credential) { result = credential; });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 30000); }();
    return result.value_or(CredentialStore::Credential{});
}

// On a time-out the result is NotFound, which differs from the Ok that the tests expect even when
// there was nothing to forget.
CredentialStore::Status TstCredentialStore::ForgetAndWait()
{
    std::optional<CredentialStore::Status> result;
    m_store->Forget(this, [&result](CredentialStore::Status status) { result = status; });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 30000); }();
    return result.value_or(CredentialStore::Status::NotFound);
}

// Searches the raw bytes of the file, so a text is found under any key. A file that cannot be
// opened, for instance because nothing has been written yet, counts as not containing it.
bool TstCredentialStore::SettingsFileContains(const QByteArray& text) const
{
    QFile file(m_settings->FilePath());
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
}

void TstCredentialStore::rememberRecallForget_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << "asha_01"
                           << "secret-123";
    // Blanks at both ends would reveal trimming, while the quotes, the semicolon and the equals
    // sign would reveal a text format that does not escape them.
    QTest::newRow("symbols and blanks") << "ravi-k"
                                        << " p@ss w0rd;=#\"' ";
    // Both texts take several bytes per character in UTF-8, so a conversion through Latin-1 on the
    // way would lose them.
    QTest::newRow("non-Latin") << "मीरा"
                               << "पासवर्ड१२३";
}

// Takes one account through its whole life: stored, found by a new store, replaced, and forgotten.
// Each step relies on what the step before it left in the storage.
void TstCredentialStore::rememberRecallForget()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QSignalSpy unavailable(m_store.get(), &CredentialStore::unavailable);

    QCOMPARE(RememberAndWait(username, password), CredentialStore::Status::Ok);
    QCOMPARE(m_settings->GetString(Constants::SettingsKeys::Username), username);
    // The account is split: the user name is kept in the settings, while the password must not be
    // there, neither under its own key nor anywhere else in the file.
    QVERIFY(!m_settings->HasKey(Constants::SettingsKeys::Password));
    QVERIFY(!SettingsFileContains(password.toUtf8()));

    // A fresh store (the next start of the app) finds the same account.
    m_store = std::make_unique<CredentialStore>(
        m_settings.get(), QStringLiteral("VelmoraTest-%1").arg(QCoreApplication::applicationPid()));
    const CredentialStore::Credential recalled = RecallAndWait();
    QCOMPARE(recalled.status, CredentialStore::Status::Ok);
    QCOMPARE(recalled.username, username);
    QCOMPARE(recalled.password, password);

    // A second login replaces the remembered password.
    QCOMPARE(RememberAndWait(username, password + QStringLiteral("-new")), CredentialStore::Status::Ok);
    // Remembering again under the same user name must overwrite; if the old entry survived, this
    // recall could still return the password without "-new".
    QCOMPARE(RecallAndWait().password, password + QStringLiteral("-new"));

    QCOMPARE(ForgetAndWait(), CredentialStore::Status::Ok);
    QCOMPARE(RecallAndWait().status, CredentialStore::Status::NotFound);
    QCOMPARE(unavailable.count(), 0);
    QVERIFY(m_store->IsAvailable());
}

// init() names the service after this process and cleanup() forgets the entry after each test, so
// the storage starts out empty here.
void TstCredentialStore::nothingRemembered()
{
    const CredentialStore::Credential recalled = RecallAndWait();
    QCOMPARE(recalled.status, CredentialStore::Status::NotFound);
    QVERIFY(recalled.password.isEmpty());
    // Forgetting what is not there is fine.
    QCOMPARE(ForgetAndWait(), CredentialStore::Status::Ok);
}

// The context object ties an answer to its receiver. Once it is destroyed the callback must not
// run, although the job itself still completes.
void TstCredentialStore::goneContextGetsNoAnswer()
{
    auto context = std::make_unique<QObject>();
    bool answered = false;
    m_store->Remember(QStringLiteral("asha"), QStringLiteral("secret-123"), context.get(),
                      [&answered](CredentialStore::Status) { answered = true; });
    // Destroyed before control returns to the event loop, and since answers arrive only from
    // there, the callback cannot have run yet.
    context.reset();
    // The store's own later answer shows that the first job has finished too.
    QCOMPARE(RecallAndWait().status, CredentialStore::Status::Ok);
    QVERIFY(!answered);
}

void TstCredentialStore::aStoreGoneBeforeItsAnswer()
{
    // The app closing while the storage is still at work: the storage's answer comes later, from
    // the event loop, and must find nothing freed.
    auto gone = std::make_unique<CredentialStore>(
        m_settings.get(), QStringLiteral("VelmoraTest-%1").arg(QCoreApplication::applicationPid()));
    bool answered = false;
    // No context object is passed, so only the end of the store itself can hold this answer back.
    gone->Recall(nullptr, [&answered](const CredentialStore::Credential&) { answered = true; });
    // The job starts from the event loop; the store goes once the storage has been asked.
    QCoreApplication::processEvents();
    gone.reset();
    // The storage runs its jobs one after another: this answer comes after the gone store's.
    QCOMPARE(RecallAndWait().status,
             m_expectStorage ? CredentialStore::Status::NotFound : CredentialStore::Status::Unavailable);
    QVERIFY(!answered);
}

// Runs only where the session bus cannot be reached. Every call must answer Unavailable, and the
// password must not fall back to a plain file.
void TstCredentialStore::withoutProtectedStorage()
{
    QSignalSpy unavailable(m_store.get(), &CredentialStore::unavailable);
    QCOMPARE(RememberAndWait(QStringLiteral("asha"), QStringLiteral("secret-123")),
             CredentialStore::Status::Unavailable);
    QVERIFY(!m_store->IsAvailable());
    // A second attempt with another password: it must fail in the same way without raising the
    // unavailable signal again, which the count of 1 below confirms.
    QCOMPARE(RememberAndWait(QStringLiteral("asha"), QStringLiteral("secret-456")),
             CredentialStore::Status::Unavailable);
    QCOMPARE(RecallAndWait().status, CredentialStore::Status::Unavailable);
    // The player is told once, and the password is nowhere in the clear.
    QCOMPARE(unavailable.count(), 1);
    QVERIFY(!m_settings->HasKey(Constants::SettingsKeys::Password));
    QVERIFY(!SettingsFileContains("secret-123"));
    QVERIFY(!SettingsFileContains("secret-456"));
    // Looks at every file directly in the settings directory, hidden ones included, so a temporary
    // or backup copy would be found too. The search for "secret-" covers both passwords, as they
    // share that beginning.
    const QStringList leftovers = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : leftovers) {
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains("secret-"), qPrintable(name));
    }
}

QTEST_MAIN(TstCredentialStore)
#include "tst_credential_store.moc"
