#pragma once

#include "core/NamedEnums.h"
#include "net/LobbyRecords.h"
#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// One player of a leaderboard: a row of the list or a place of a podium. Picture, online dot,
// serial number, name, level and chips; the picture in the quality the entry was given.
class LeaderBoardBuddyRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(NodeWidget* objRow MEMBER objRow CONSTANT)
    Q_PROPERTY(ImageWidget* imgProfilePicture MEMBER imgProfilePicture CONSTANT)
    Q_PROPERTY(ImageWidget* imgStatusOnline MEMBER imgStatusOnline CONSTANT)
    Q_PROPERTY(TextWidget* txtSerialNumber MEMBER txtSerialNumber CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayerName MEMBER txtPlayerName CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayerLevel MEMBER txtPlayerLevel CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayerChips MEMBER txtPlayerChips CONSTANT)
public:
    // A list row names its widgets by its class; a podium place by `prefix`
    // ("LeaderboardPanel/rank1PlayerObject").
    explicit LeaderBoardBuddyRowObject(QObject* owner, const QString& prefix = {});

    // The entry itself: hidden until it is given a player.
    NodeWidget* objRow;
    ImageWidget* imgProfilePicture;
    ImageWidget* imgStatusOnline;
    TextWidget* txtSerialNumber;
    TextWidget* txtPlayerName;
    TextWidget* txtPlayerLevel;
    TextWidget* txtPlayerChips;

    BuddyListObject data;
    FacebookPictureQuality quality = FacebookPictureQuality::small;

    // Renders the player and shows the entry.
    void SetData(const BuddyListObject& entry, FacebookPictureQuality pictureQuality);
    // Refreshes the texts; the picture only when it changed.
    void UpdateData(const BuddyListObject& entry);
    bool IsAvailable(const QString& playerId) const { return data.playerId == playerId; }

    void SetSerialNumber(int value);
    void SetPlayerName(const QString& value);
    void SetPlayerChips(qint64 value);
    void SetPlayerLevel(qint32 value);
    void SetPlayerStatus(const QString& value);
    void SetBuddyType(const QString& value) { _buddyType = value; }
    void SetPlayerProfilePictureType(const QString& value);
    // The default picture, before a player is given.
    void ShowDefaultPicture();

private:
    QString _fbPlayerId;
    QString _profilePictureUrl;
    qint32 _playerAvatarId = 0;
    QString _buddyType;
    QString _playerStatus;
};
