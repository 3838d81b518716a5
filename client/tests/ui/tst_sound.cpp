// The sound switches in the settings store, the gating of each sound and of the vibration, the
// clips in the resources, and the single-instance accessor.
#include "core/DebugLog.h"
#include "core/Singleton.h"
#include "platform/Vibrator.h"
#include "services/SoundManager.h"
#include "state/SettingsStore.h"

#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtTest>

using Sound = SoundManager::Sound;

// The smallest possible user of Singleton, so the accessor is tested apart from the app's real
// services.
class Probe : public QObject, public Singleton<Probe>
{
    Q_OBJECT
};

// Checks the switches through the store and the sounds through the soundPlayed signal, so no test
// depends on hearing audio. The settings live in a temporary directory that is new for each test.
class TstSound : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void switchesDefaultOnAndPersist();
    void gating_data();
    void gating();
    void cardMoveOverlaps();
    void clipsAreSmallWavFiles_data();
    void clipsAreSmallWavFiles();
    void effectsLoadTheirClips();
    void singletonAccessor();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<SoundManager> m_sound;
    // Counts vibrations instead of making them. It is held by value and lives through the whole
    // run, which is why init resets its count.
    DesktopVibrator m_vibrator;
};

void TstSound::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // SoundManager is not given the store, yet its switches read from it, so a store must exist
    // before they are used.
    m_settings = std::make_unique<SettingsStore>(m_dir->path());
    m_sound = std::make_unique<SoundManager>();
    m_vibrator.count = 0;
    m_sound->SetVibrator(&m_vibrator);
}

// The manager goes before the settings it reads, and the store before the directory holding its
// files.
void TstSound::cleanup()
{
    m_sound.reset();
    m_settings.reset();
    m_dir.reset();
}

void TstSound::switchesDefaultOnAndPersist()
{
    QVERIFY(m_sound->SoundEnable());
    QVERIFY(m_sound->NotificationSoundEnable());
    QVERIFY(m_sound->VibrationEnable());

    m_sound->SetSoundEnable(false);
    m_sound->SetVibrationEnable(false);
    // The fallback of -1 tells a stored 0 apart from a missing key.
    QCOMPARE(m_settings->GetInt(QStringLiteral("SOUND"), -1), 0);
    QCOMPARE(m_settings->GetInt(QStringLiteral("VIBRATION"), -1), 0);
    // Reading the switch earlier returned its default without writing a key.
    QVERIFY(!m_settings->HasKey(QStringLiteral("NOTIFICATION_SOUND")));

    // The copies follow the store on every read, also after a restart.
    m_sound.reset();
    // Opens a new store on the same directory, so the values must come back from disk.
    m_settings = std::make_unique<SettingsStore>(m_dir->path());
    m_sound = std::make_unique<SoundManager>();
    // The field starts as true whatever is stored; calling SoundEnable() reads the stored 0 and
    // corrects the field.
    QVERIFY(m_sound->_soundEnable);
    QVERIFY(!m_sound->SoundEnable());
    QVERIFY(!m_sound->_soundEnable);
    QVERIFY(m_sound->NotificationSoundEnable());
    QVERIFY(!m_sound->VibrationEnable());

    // Only 1 means on.
    m_settings->SetInt(QStringLiteral("NOTIFICATION_SOUND"), 2);
    QVERIFY(!m_sound->NotificationSoundEnable());
    m_sound->SetNotificationSoundEnable(true);
    QCOMPARE(m_settings->GetInt(QStringLiteral("NOTIFICATION_SOUND"), -1), 1);
}

void TstSound::gating_data()
{
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("notification");
    QTest::addColumn<bool>("vibration");
    QTest::addColumn<QList<Sound>>("played");
    QTest::addColumn<int>("vibrations");
    // Sounds governed by the main switch, in the order gating() plays them. The lists are compared
    // in order, so both places must change together.
    const QList<Sound> table{Sound::ChipsMove, Sound::Pack,   Sound::TurnNotification,
                             Sound::OpenCard,  Sound::Winner, Sound::CardMove};
    QTest::newRow("all on") << true << true << true << (table + QList<Sound>{Sound::GeneralNotification}) << 1;
    // The general notification has its own switch and must still play when the main one is off.
    QTest::newRow("sound off, notification still on")
        << false << true << true << QList<Sound>{Sound::GeneralNotification} << 1;
    QTest::newRow("notification off") << true << false << true << table << 1;
    QTest::newRow("vibration off") << true << true << false << (table + QList<Sound>{Sound::GeneralNotification}) << 0;
    QTest::newRow("all off") << false << false << false << QList<Sound>{} << 0;
}

void TstSound::gating()
{
    QFETCH(bool, sound);
    QFETCH(bool, notification);
    QFETCH(bool, vibration);
    QFETCH(QList<Sound>, played);
    QFETCH(int, vibrations);
    m_sound->SetSoundEnable(sound);
    m_sound->SetNotificationSoundEnable(notification);
    m_sound->SetVibrationEnable(vibration);
    // Created after the switches are set, so it records just the calls below.
    QSignalSpy plays(m_sound.get(), &SoundManager::soundPlayed);
    m_sound->PlayChipsMoveAudio();
    m_sound->PlayPackAudio();
    m_sound->PlayTurnNotificationAudio();
    m_sound->PlayOpenCardAudio();
    m_sound->PlayerWinnerAudio();
    m_sound->PlayCardMoveAudio();
    m_sound->PlayGeneralNotificationSound();
    m_sound->PlayVibration();
    QList<Sound> heard;
    // Each spy entry is the argument list of one signal, and its first argument is the sound.
    for (const QList<QVariant>& play : plays)
        heard << play.at(0).value<Sound>();
    QCOMPARE(heard, played);
    QCOMPARE(m_vibrator.count, vibrations);
}

void TstSound::cardMoveOverlaps()
{
    // Quickly dealt cards each get their own voice.
    QSignalSpy plays(m_sound.get(), &SoundManager::soundPlayed);
    for (int i = 0; i < 9; ++i)
        m_sound->PlayCardMoveAudio();
    // The nine calls follow each other with no events processed between them, so a count of nine
    // means that none was dropped because an earlier one was still playing.
    QCOMPARE(plays.count(), 9);
    QCOMPARE(m_sound->audioCardMoveSound->source(), QUrl(SoundManager::ClipSource(Sound::CardMove)));
}

void TstSound::clipsAreSmallWavFiles_data()
{
    QTest::addColumn<Sound>("sound");
    // The sounds are listed by hand, so a new one must be added here and to the effect list in
    // effectsLoadTheirClips.
    for (Sound sound : {Sound::ChipsMove, Sound::Pack, Sound::TurnNotification, Sound::OpenCard, Sound::Winner,
                        Sound::CardMove, Sound::GeneralNotification})
        QTest::newRow(QMetaEnum::fromType<Sound>().valueToKey(int(sound))) << sound;
}

void TstSound::clipsAreSmallWavFiles()
{
    QFETCH(Sound, sound);
    QFile clip(SoundManager::ClipSource(sound).mid(3)); // "qrc:/..." -> ":/..."
    QVERIFY2(clip.open(QIODevice::ReadOnly), qPrintable(clip.fileName()));
    const QByteArray data = clip.readAll();
    QVERIFY(data.startsWith("RIFF"));
    // Bytes 4 to 7 hold the file length, which varies, so the check skips from "RIFF" to the
    // format marker at byte 8.
    QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
    // A file with little more than a header would fail here; the upper limit is 102400 bytes.
    QVERIFY(data.size() > 2000);
    QVERIFY(data.size() < 100 * 1024);
}

void TstSound::effectsLoadTheirClips()
{
    // Decoding happens without an audio device, so a clip the player cannot read shows here.
    for (QSoundEffect* effect :
         {m_sound->audioChipsMove, m_sound->audioPack, m_sound->audioTurnNotification, m_sound->audioOpenCard,
          m_sound->audioWinnerSound, m_sound->audioCardMoveSound, m_sound->audioGeneralNotificationSound}) {
        // Effects load in the background, so the status is polled for up to 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(effect->status(), QSoundEffect::Ready, 10000);
        QCOMPARE(effect->volume(), 1.0f);
    }
}

void TstSound::singletonAccessor()
{
    // The accessor reports through this log, so it must be on and empty before the messages are
    // checked. It is switched off again at the end.
    DebugLog::SetEnabled(true);
    DebugLog::Clear();
    {
        // Constructing the object registers it as the instance, and leaving the block destroys it;
        // the accessor must then return null.
        Probe made;
        QCOMPARE(Probe::Instance(), &made);
    }
    // Destroyed: the app is quitting, nothing is created again.
    QCOMPARE(Probe::Instance(), nullptr);
    QVERIFY(DebugLog::Lines().last().contains(QStringLiteral(
        "[Singleton] Instance 'Probe' already destroyed on application quit. Won't create again - returning null.")));

    // A fresh root makes the accessor usable again; a request before any root creates one.
    {
        Probe again;
        QCOMPARE(Probe::Instance(), &again);
        again.LogWarning(QStringLiteral("careful"));
        QVERIFY(DebugLog::Lines().last().contains(QStringLiteral("careful")));
        // Silences this one object. The line count staying equal shows that Log wrote nothing
        // although the log itself is still on.
        again.logEnabled = false;
        const qsizetype lines = DebugLog::LineCount();
        again.Log(QStringLiteral("quiet"));
        QCOMPARE(DebugLog::LineCount(), lines);
    }
    DebugLog::SetEnabled(false);
}

QTEST_MAIN(TstSound)
#include "tst_sound.moc"
