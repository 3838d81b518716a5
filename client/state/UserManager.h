#pragma once

#include "core/NamedEnums.h"
#include "core/SingleInstance.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The values of a successful login that fill the session, by their JSON keys.
struct LoginFill
{
    QString playerId;
    QString userId;
    QString username;
    QString name;
    qint64 chips = 0;
    qint32 diamonds = 0;
    qint32 xpLevel = 0;
    QString profilePictureType;
    QString profilePictureUrl;
    qint32 avatarId = 0;
};

// The logged-in player's session. Setting a balance, the level or a picture emits a signal; the
// lobby, the own profile and the mini games listen and redraw. UI thread only.
class UserManager : public QObject, public SingleInstance<UserManager>
{
    Q_OBJECT
public:
    explicit UserManager(QObject* parent = nullptr);

    // The pictures of the stock avatars, in the order of the avatar store. Unset, they are those
    // of the panel manager's avatar list. An avatar id is valid when it is below the list's count.
    std::function<QStringList()> avatarPictures;

    bool IsFacebookLogin() const { return _isFacebookLogin; }
    void SetIsFacebookLogin(bool value) { _isFacebookLogin = value; }

    ProfilePictureType PlayerProfilePictureType() const { return _profilePictureType; }
    // manual: downloads the large server picture of ProfilePictureUrl into ProfilePictureSprite;
    // fb: downloads the large Facebook picture of FbPlayerId into ProfilePictureSprite;
    // avatar: nothing to load. A download that finishes after the type was set again is dropped.
    void SetPlayerProfilePictureType(ProfilePictureType value);

    QString FbPlayerId() const { return _fbPlayerId; }
    void SetFbPlayerId(const QString& value) { _fbPlayerId = value; }

    QString ProfilePictureUrl() const { return _profilePictureUrl; }
    void SetProfilePictureUrl(const QString& value) { _profilePictureUrl = value; }

    qint32 PlayerAvatarId() const { return _playerAvatarId; }
    // An id outside the avatar list (negative, or not below its count) stores 0. Shows that
    // avatar as the own picture.
    void SetPlayerAvatarId(qint32 value);

    QString ProfilePictureSprite() const { return spriteProfilePicture; }
    // Shows the picture as the own picture.
    void SetProfilePictureSprite(const QString& picture);

    QString PlayerId() const { return _playerId; }
    // Emits playerIdChanged for a new value.
    void SetPlayerId(const QString& value);

    QString UserId() const { return _userId; }
    void SetUserId(const QString& value) { _userId = value; }

    QString Username() const { return _username; }
    void SetUsername(const QString& value) { _username = value; }

    QString Name() const { return _name; }
    void SetName(const QString& value) { _name = value; }

    qint64 Chips() const { return _chips; }
    void SetChips(qint64 value);

    qint32 Diamonds() const { return _diamond; }
    void SetDiamonds(qint32 value);

    qint32 XPLevel() const { return _xpLevel; }
    void SetXPLevel(qint32 value);

    // Whether the account's mobile number is verified, as the server last said (its profile, or a
    // verification just made); emits verifiedChanged for a new value.
    bool IsVerified() const { return m_verified; }
    void SetVerified(bool value);

    // The location of the IP lookup; each setter emits locationChanged for a new value.
    double Latitude() const { return _latitude; }
    void SetLatitude(double value);
    double Longitude() const { return _longitude; }
    void SetLongitude(double value);
    QString IpAddress() const { return _ipAddress; }
    void SetIpAddress(const QString& value);
    QString City() const { return _city; }
    void SetCity(const QString& value);
    QString Region() const { return _region; }
    void SetRegion(const QString& value);

    // The picture to show for the own player: the downloaded picture for manual and fb, the
    // stock avatar (avatar 0 for an id outside the list) for avatar.
    QString PlayerProfilePictureSprite() const;

    // The display name.
    QString GetUserName() const { return _name; }

    // Logout: clears the login, the ids and the names, and sets Chips to 0 through its setter.
    // Every other value stays.
    void ResetData();

    // Fills the session from a successful login, in the one fixed order. The picture type is set
    // after ProfilePictureUrl (its download reads it); the avatar id only for the avatar type.
    void FillFromLogin(const LoginFill& login, bool isFacebookLogin, const QString& fbPlayerId);

    // The picture of a stock avatar; avatar 0 for an id outside the list, empty when there is none.
    QString AvatarPicture(qint32 avatarId) const;

signals:
    void playerIdChanged(const QString& playerId);
    void locationChanged();
    void chipsChanged(qint64 chips);
    void diamondsChanged(qint32 diamonds);
    void xpLevelChanged(qint32 level);
    void verifiedChanged(bool verified);
    // Show this picture as the own picture (lobby, own profile).
    void profilePictureShown(const QString& picture);

private:
    QStringList AvatarPictures() const;
    bool IsAvatarIdValid(qint32 avatarId) const;

    bool _isFacebookLogin = false;
    ProfilePictureType _profilePictureType = ProfilePictureType::manual;
    QString _fbPlayerId;
    QString _profilePictureUrl;
    qint32 _playerAvatarId = 0;
    QString spriteProfilePicture;
    QString _playerId;
    QString _userId;
    QString _username;
    QString _name;
    qint64 _chips = 0;
    qint32 _diamond = 0;
    qint32 _xpLevel = 0;
    bool m_verified = true;
    double _latitude = 0;
    double _longitude = 0;
    QString _ipAddress;
    QString _city;
    QString _region;

    quint64 m_pictureRequest = 0;
};
