#pragma once

#include "core/Singleton.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QSoundEffect;
class Vibrator;

// The app's sound effects and the vibration, each gated by one of the three stored switches
// ("SOUND", "NOTIFICATION_SOUND", "VIBRATION"; 1 = on, a missing key reads as on).
class SoundManager : public QObject, public Singleton<SoundManager>
{
    Q_OBJECT
public:
    enum class Sound { ChipsMove, Pack, TurnNotification, OpenCard, Winner, CardMove, GeneralNotification };
    Q_ENUM(Sound)

    explicit SoundManager(QObject* parent = nullptr);
    ~SoundManager() override;

    QSoundEffect* audioChipsMove = nullptr;
    QSoundEffect* audioPack = nullptr;
    QSoundEffect* audioTurnNotification = nullptr;
    QSoundEffect* audioOpenCard = nullptr;
    QSoundEffect* audioWinnerSound = nullptr;
    QSoundEffect* audioCardMoveSound = nullptr;
    QSoundEffect* audioGeneralNotificationSound = nullptr;

    // Each read goes to the settings store and refreshes the matching copy below.
    bool SoundEnable();
    void SetSoundEnable(bool on);
    bool NotificationSoundEnable();
    void SetNotificationSoundEnable(bool on);
    bool VibrationEnable();
    void SetVibrationEnable(bool on);

    bool _soundEnable = true;
    bool _notificationSoundEnable = true;
    bool _vibrationEnable = true;

    void PlayChipsMoveAudio();
    void PlayPackAudio();
    void PlayTurnNotificationAudio();
    void PlayOpenCardAudio();
    void PlayerWinnerAudio();
    // An overlapping one-shot at full volume, so that quickly dealt cards each sound.
    void PlayCardMoveAudio();
    void PlayGeneralNotificationSound();
    void PlayVibration();

    // The vibration service (the desktop stand-in unless the platform layer sets another).
    void SetVibrator(Vibrator* vibrator);

    // The resource path of a sound's clip.
    static QString ClipSource(Sound sound);

signals:
    void soundPlayed(SoundManager::Sound sound);
    void vibrated();

private:
    QSoundEffect* MakeEffect(Sound sound);
    void Restart(QSoundEffect* effect, Sound sound);

    std::unique_ptr<Vibrator> m_ownVibrator;
    Vibrator* m_vibrator = nullptr;
    QList<QSoundEffect*> m_cardMoveVoices;
    int m_nextCardMoveVoice = 0;
};
