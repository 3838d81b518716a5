/*
 * Plays the app's sound effects and triggers the vibration, each behind a stored switch that is
 * read anew at every call. The Play methods check their switch and, apart from the card sound, go
 * through Restart, which allows one running instance per effect. Card sounds rotate through
 * several effects instead, so they can overlap. The signals are emitted just when the switch let
 * the effect through.
 */
#include "services/SoundManager.h"

#include "platform/Vibrator.h"
#include "state/SettingsStore.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

// Counts audioCardMoveSound itself plus three further effects with the same clip.
constexpr int kCardMoveVoices = 4;

// Without a settings store (nothing stored) every switch reads as on.
bool ReadSwitch(const char* key)
{
    // Exactly 1 counts as on, so a stored 0 or 2 both read as off.
    const SettingsStore* store = SettingsStore::Instance();
    return !store || store->GetInt(QLatin1String(key), 1) == 1;
}

// Without a settings store the change is dropped, and the next read gives on again.
void WriteSwitch(const char* key, bool on)
{
    if (SettingsStore* store = SettingsStore::Instance())
        store->SetInt(QLatin1String(key), on ? 1 : 0);
}

} // namespace

SoundManager::SoundManager(QObject* parent)
    : QObject(parent)
    , m_ownVibrator(std::make_unique<DesktopVibrator>())
    , m_vibrator(m_ownVibrator.get())
{
    audioChipsMove = MakeEffect(Sound::ChipsMove);
    audioPack = MakeEffect(Sound::Pack);
    audioTurnNotification = MakeEffect(Sound::TurnNotification);
    audioOpenCard = MakeEffect(Sound::OpenCard);
    audioWinnerSound = MakeEffect(Sound::Winner);
    audioCardMoveSound = MakeEffect(Sound::CardMove);
    audioGeneralNotificationSound = MakeEffect(Sound::GeneralNotification);
    // The public effect doubles as voice 0, which is why the loop starts at 1.
    m_cardMoveVoices << audioCardMoveSound;
    for (int i = 1; i < kCardMoveVoices; ++i)
        m_cardMoveVoices << MakeEffect(Sound::CardMove);
}

SoundManager::~SoundManager() = default;

// The switch has no default, so a compiler can warn when a new Sound lacks its clip. The empty
// string after it is reached just by a value outside the enum.
QString SoundManager::ClipSource(Sound sound)
{
    switch (sound) {
    case Sound::ChipsMove: return QStringLiteral("qrc:/Velmora/assets/sounds/chips_move.wav");
    case Sound::Pack: return QStringLiteral("qrc:/Velmora/assets/sounds/pack.wav");
    case Sound::TurnNotification: return QStringLiteral("qrc:/Velmora/assets/sounds/turn_notification.wav");
    case Sound::OpenCard: return QStringLiteral("qrc:/Velmora/assets/sounds/open_card.wav");
    case Sound::Winner: return QStringLiteral("qrc:/Velmora/assets/sounds/winner.wav");
    case Sound::CardMove: return QStringLiteral("qrc:/Velmora/assets/sounds/card_move.wav");
    case Sound::GeneralNotification: return QStringLiteral("qrc:/Velmora/assets/sounds/general_notification.wav");
    }
    return {};
}

// The effect is a child of this manager and is deleted with it, so the raw pointers need no
// cleanup.
QSoundEffect* SoundManager::MakeEffect(Sound sound)
{
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl(ClipSource(sound)));
    effect->setVolume(1.0);
    return effect;
}

bool SoundManager::SoundEnable()
{
    _soundEnable = ReadSwitch("SOUND");
    return _soundEnable;
}

// Changes the stored value alone; _soundEnable keeps its old value until the next SoundEnable
// call. The other two setters work the same way.
void SoundManager::SetSoundEnable(bool on)
{
    WriteSwitch("SOUND", on);
}

bool SoundManager::NotificationSoundEnable()
{
    _notificationSoundEnable = ReadSwitch("NOTIFICATION_SOUND");
    return _notificationSoundEnable;
}

void SoundManager::SetNotificationSoundEnable(bool on)
{
    WriteSwitch("NOTIFICATION_SOUND", on);
}

bool SoundManager::VibrationEnable()
{
    _vibrationEnable = ReadSwitch("VIBRATION");
    return _vibrationEnable;
}

void SoundManager::SetVibrationEnable(bool on)
{
    WriteSwitch("VIBRATION", on);
}

void SoundManager::Restart(QSoundEffect* effect, Sound sound)
{
    // Stopping first makes a clip that is still sounding start again from its beginning.
    effect->stop();
    effect->play();
    emit soundPlayed(sound);
}

void SoundManager::PlayChipsMoveAudio()
{
    if (SoundEnable())
        Restart(audioChipsMove, Sound::ChipsMove);
}

void SoundManager::PlayPackAudio()
{
    if (SoundEnable())
        Restart(audioPack, Sound::Pack);
}

void SoundManager::PlayTurnNotificationAudio()
{
    if (SoundEnable())
        Restart(audioTurnNotification, Sound::TurnNotification);
}

void SoundManager::PlayOpenCardAudio()
{
    if (SoundEnable())
        Restart(audioOpenCard, Sound::OpenCard);
}

void SoundManager::PlayerWinnerAudio()
{
    if (SoundEnable())
        Restart(audioWinnerSound, Sound::Winner);
}

void SoundManager::PlayCardMoveAudio()
{
    if (!SoundEnable())
        return;
    // Four voices taken in turn, so that a card dealt while the last one sounds overlaps it.
    QSoundEffect* voice = m_cardMoveVoices.at(m_nextCardMoveVoice);
    // The index runs 0, 1, 2, 3, 0, so a fifth quick card takes the voice of the first. The modulo
    // keeps it valid for the list, which the constructor fills and nothing here shrinks.
    m_nextCardMoveVoice = (m_nextCardMoveVoice + 1) % m_cardMoveVoices.size();
    voice->setVolume(1.0);
    voice->play();
    emit soundPlayed(Sound::CardMove);
}

// Follows the notification switch alone, so it still sounds when "SOUND" is off.
void SoundManager::PlayGeneralNotificationSound()
{
    if (NotificationSoundEnable())
        Restart(audioGeneralNotificationSound, Sound::GeneralNotification);
}

void SoundManager::PlayVibration()
{
    if (!VibrationEnable())
        return;
    if (m_vibrator)
        m_vibrator->Vibrate();
    // Emitted whether or not a vibrator is set, but not when the switch is off.
    emit vibrated();
}

// The passed vibrator stays owned by the caller and must outlive its use here. Null brings back
// the built-in one, so m_vibrator does not become null through this call.
void SoundManager::SetVibrator(Vibrator* vibrator)
{
    m_vibrator = vibrator ? vibrator : m_ownVibrator.get();
}
