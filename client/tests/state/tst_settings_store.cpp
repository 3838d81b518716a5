// The settings file: defaults for missing keys, values that survive a restart, and no password.
#include "core/Constants.h"
#include "state/SettingsStore.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Constants::SettingsKeys;

// Runs the settings store against a real file in a temporary folder, with a new folder and store
// for each test and each data row. A restart is imitated by building a second SettingsStore over
// the same folder, so a value passes only if it comes back through the file's location rather than
// from the first object. The defaults handed to the getters are mostly chosen to differ from the
// stored value, which keeps a silent fallback from passing as a successful read.
class TstSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void missingKeysReadAsDefaults_data();
    void missingKeysReadAsDefaults();
    void valuesSurviveRestart();
    void wrongKindReadsAsDefault();
    void deleteKey();
    void passwordIsNeverWritten();
    void fileLivesInConfigFolder();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
};

void TstSettingsStore::init()
{
    // The folder must exist before the store, which is given its path. QVERIFY returns from init()
    // on failure, and Qt Test then skips the test itself.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = std::make_unique<SettingsStore>(m_dir->path());
}

void TstSettingsStore::cleanup()
{
    // The store goes first so that it never outlives its folder; destroying the QTemporaryDir
    // deletes the folder and what is in it.
    m_store.reset();
    m_dir.reset();
}

void TstSettingsStore::missingKeysReadAsDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("defaultValue");
    QTest::newRow("remembered user login") << SettingsKeys::IsManualLoggedIn << 0;
    QTest::newRow("remembered Facebook login") << SettingsKeys::IsFBLoggedIn << 0;
    // Defaults of 1 beside the 0 rows above show that the caller's default is returned, not a
    // fixed zero.
    QTest::newRow("sound") << QStringLiteral("SOUND") << 1;
    QTest::newRow("notification sound") << QStringLiteral("NOTIFICATION_SOUND") << 1;
    QTest::newRow("vibration") << QStringLiteral("VIBRATION") << 1;
}

void TstSettingsStore::missingKeysReadAsDefaults()
{
    QFETCH(QString, key);
    QFETCH(int, defaultValue);
    QVERIFY(!m_store->HasKey(key));
    QCOMPARE(m_store->GetInt(key, defaultValue), defaultValue);
    QCOMPARE(m_store->GetString(SettingsKeys::Language, QStringLiteral("English")), QStringLiteral("English"));
}

void TstSettingsStore::valuesSurviveRestart()
{
    // The spy watches this store object only, so the count is taken before the object is replaced:
    // five writes to five different keys give five signals.
    QSignalSpy changed(m_store.get(), &SettingsStore::valueChanged);
    m_store->SetInt(SettingsKeys::IsManualLoggedIn, 1);
    m_store->SetInt(QStringLiteral("SOUND"), 0);
    m_store->SetString(SettingsKeys::Username, QStringLiteral("asha_01"));
    m_store->SetString(SettingsKeys::Language, QStringLiteral("Gujarati"));
    // The punctuation, quotes, leading @ and non-Latin letters must come back unchanged, though
    // text settings formats often give such characters a meaning of their own.
    m_store->SetString(QStringLiteral("Note"), QStringLiteral("@Variant, =;# \"quoted\" हिन्दी"));
    QCOMPARE(changed.count(), 5);
    QVERIFY(m_store->IsWritable());

    m_store = std::make_unique<SettingsStore>(m_dir->path());
    QCOMPARE(m_store->GetInt(SettingsKeys::IsManualLoggedIn), 1);
    // The stored 0 differs from the default 1, so a lost value would read as 1 and fail.
    QCOMPARE(m_store->GetInt(QStringLiteral("SOUND"), 1), 0);
    QCOMPARE(m_store->GetString(SettingsKeys::Username), QStringLiteral("asha_01"));
    QCOMPARE(m_store->GetString(SettingsKeys::Language, QStringLiteral("English")), QStringLiteral("Gujarati"));
    QCOMPARE(m_store->GetString(QStringLiteral("Note")), QStringLiteral("@Variant, =;# \"quoted\" हिन्दी"));
}

void TstSettingsStore::wrongKindReadsAsDefault()
{
    // The conversion works one way only: text that is no number falls back to the default, while a
    // number read as text becomes its digits.
    m_store->SetString(SettingsKeys::IsFBLoggedIn, QStringLiteral("yes"));
    QCOMPARE(m_store->GetInt(SettingsKeys::IsFBLoggedIn, 0), 0);
    m_store->SetInt(SettingsKeys::Username, 7);
    QCOMPARE(m_store->GetString(SettingsKeys::Username), QStringLiteral("7"));
}

void TstSettingsStore::deleteKey()
{
    m_store->SetInt(SettingsKeys::IsGuestLoggedIn, 1);
    m_store->DeleteKey(SettingsKeys::IsGuestLoggedIn);
    QVERIFY(!m_store->HasKey(SettingsKeys::IsGuestLoggedIn));
    m_store = std::make_unique<SettingsStore>(m_dir->path());
    // -1 was never stored, so getting it back proves the key is absent after the restart, not
    // merely reset to 0.
    QCOMPARE(m_store->GetInt(SettingsKeys::IsGuestLoggedIn, -1), -1);
}

void TstSettingsStore::passwordIsNeverWritten()
{
    m_store->SetString(SettingsKeys::Password, QStringLiteral("s3cret-pass"));
    // This second write gives the file ordinary content, so the search below reads a file that
    // exists.
    m_store->SetString(SettingsKeys::Username, QStringLiteral("asha"));
    QVERIFY(!m_store->HasKey(SettingsKeys::Password));
    QFile file(m_store->FilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are searched, so the password would be found under whatever key it was stored.
    QVERIFY(!file.readAll().contains("s3cret-pass"));
}

void TstSettingsStore::fileLivesInConfigFolder()
{
    m_store->SetInt(SettingsKeys::IsManualLoggedIn, 0);
    QCOMPARE(m_store->ConfigDir(), m_dir->path());
    // The added slash stops a sibling folder with the same beginning from matching, as
    // "/tmp/ab/file" would match "/tmp/a".
    QVERIFY(m_store->FilePath().startsWith(m_dir->path() + QLatin1Char('/')));
    QVERIFY(QFile::exists(m_store->FilePath()));

    // A folder that does not exist yet is created.
    const QString nested = m_dir->filePath(QStringLiteral("a/b"));
    // Neither "a" nor "b" exists yet, so two levels have to be made.
    SettingsStore store(nested);
    store.SetInt(SettingsKeys::IsFBLoggedIn, 1);
    QVERIFY(QFile::exists(store.FilePath()));
}

QTEST_MAIN(TstSettingsStore)
#include "tst_settings_store.moc"
