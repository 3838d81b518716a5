/*
 * Holds the logged-in player's values and tells the views when they change. Chips, diamonds, level
 * and pictures are announced on every set, even for an equal value; the player id, the verified
 * flag and the location only when they differ. The own picture comes either from the stock avatars
 * or from an asynchronous download, and a request counter decides which download may still store
 * its result.
 */
#include "state/UserManager.h"

#include "state/SessionPictures.h"

#include <QPointer>

UserManager::UserManager(QObject* parent)
    : QObject(parent)
{ }

void UserManager::SetPlayerProfilePictureType(ProfilePictureType value)
{
    _profilePictureType = value;
    // Raised before the avatar check, so that switching to an avatar also outdates a running
    // download. For example, manual takes request 1, avatar raises the counter to 2, and the late
    // picture carrying 1 is dropped.
    const quint64 request = ++m_pictureRequest;
    if (value == ProfilePictureType::avatar)
        return;
    SessionPictures* pictures = SessionPictures::Instance();
    if (!pictures)
        return;
    // The download may finish after this object is gone; the QPointer is then null and the picture
    // is ignored.
    const QPointer<UserManager> self(this);
    auto store = [self, request](const QString& picture) {
        if (self && self->m_pictureRequest == request)
            self->SetProfilePictureSprite(picture);
    };
    if (value == ProfilePictureType::manual)
        pictures->DownloadOwnManualPicture(_profilePictureUrl, store);
    else
        pictures->DownloadOwnFacebookPicture(_fbPlayerId, store);
}

QStringList UserManager::AvatarPictures() const
{
    if (avatarPictures)
        return avatarPictures();
    const SessionPictures* pictures = SessionPictures::Instance();
    return pictures ? pictures->AvatarPictures() : QStringList();
}

bool UserManager::IsAvatarIdValid(qint32 avatarId) const
{
    return avatarId >= 0 && avatarId < AvatarPictures().size();
}

QString UserManager::AvatarPicture(qint32 avatarId) const
{
    const QStringList pictures = AvatarPictures();
    if (pictures.isEmpty())
        return {};
    // With five pictures, ids 0 to 4 pick their own and 7 or -1 picks picture 0. The empty list
    // was handled above, so index 0 exists.
    return pictures.at(avatarId >= 0 && avatarId < pictures.size() ? avatarId : 0);
}

void UserManager::SetPlayerAvatarId(qint32 value)
{
    // Checked against the list as it is now: while the list is empty every id is stored as 0, and
    // the signal carries an empty picture.
    _playerAvatarId = IsAvatarIdValid(value) ? value : 0;
    emit profilePictureShown(AvatarPicture(_playerAvatarId));
}

void UserManager::SetProfilePictureSprite(const QString& picture)
{
    spriteProfilePicture = picture;
    emit profilePictureShown(picture);
}

void UserManager::SetChips(qint64 value)
{
    _chips = value;
    emit chipsChanged(value);
}

void UserManager::SetDiamonds(qint32 value)
{
    _diamond = value;
    emit diamondsChanged(value);
}

void UserManager::SetXPLevel(qint32 value)
{
    _xpLevel = value;
    emit xpLevelChanged(value);
}

void UserManager::SetVerified(bool value)
{
    if (m_verified == value)
        return;
    m_verified = value;
    emit verifiedChanged(value);
}

QString UserManager::PlayerProfilePictureSprite() const
{
    // The avatar is looked up afresh at each call; a picture downloaded earlier stays stored but
    // is not used for this type.
    if (_profilePictureType == ProfilePictureType::avatar)
        return AvatarPicture(_playerAvatarId);
    return spriteProfilePicture;
}

void UserManager::ResetData()
{
    SetIsFacebookLogin(false);
    // Emits playerIdChanged with an empty id if one was set, which also clears the id in a bound
    // request context.
    SetPlayerId(QString());
    SetUsername(QString());
    SetName(QString());
    SetChips(0);
}

void UserManager::FillFromLogin(const LoginFill& login, bool isFacebookLogin, const QString& fbPlayerId)
{
    SetPlayerId(login.playerId);
    SetUserId(login.userId);
    SetUsername(login.username);
    SetName(login.name);
    SetChips(login.chips);
    SetDiamonds(login.diamonds);
    SetIsFacebookLogin(isFacebookLogin);
    SetFbPlayerId(fbPlayerId);
    SetXPLevel(login.xpLevel);
    SetProfilePictureUrl(login.profilePictureUrl);
    const ProfilePictureType type = ProfilePictureTypeFromText(login.profilePictureType);
    // The Facebook id must be set by now as well, since the download for that type reads it at
    // once.
    SetPlayerProfilePictureType(type);
    if (type == ProfilePictureType::avatar)
        SetPlayerAvatarId(login.avatarId);
}

void UserManager::SetPlayerId(const QString& value)
{
    if (value == _playerId)
        return;
    _playerId = value;
    emit playerIdChanged(value);
}

namespace {

// Stores the value and returns true only when it differs, so that the location setters emit
// nothing for a repeated lookup result.
template <typename T>
bool Change(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void UserManager::SetLatitude(double value)
{
    if (Change(_latitude, value))
        emit locationChanged();
}

void UserManager::SetLongitude(double value)
{
    if (Change(_longitude, value))
        emit locationChanged();
}

void UserManager::SetIpAddress(const QString& value)
{
    if (Change(_ipAddress, value))
        emit locationChanged();
}

void UserManager::SetCity(const QString& value)
{
    if (Change(_city, value))
        emit locationChanged();
}

void UserManager::SetRegion(const QString& value)
{
    if (Change(_region, value))
        emit locationChanged();
}
