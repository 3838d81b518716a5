#pragma once

#include "core/json/JsonWriter.h"
#include "net/JsonRecord.h"

// Records of the lobby's table lists and of the social features: buddies, notifications,
// leaderboards, personal chat, and the Facebook answers.

struct NoLimitBootResponse
{
    // Elements must be JSON integers that fit: [100, 2.5, "x", 400] is read as 100 and 400.
    QList<qint64> boot;
};
VELMORA_RECORD(NoLimitBootResponse, boot)

struct GetPrivateTableBootResponse
{
    struct Boot
    {
        double boot = 0;
        double maxBet = 0;
        double maxPot = 0;
    };
    QList<Boot> boot;
};
// The nested reader comes first so that it is declared before the outer reader, which needs it to
// fill the list.
VELMORA_RECORD(GetPrivateTableBootResponse::Boot, boot, maxBet, maxPot)
VELMORA_RECORD(GetPrivateTableBootResponse, boot)

struct GetPlayOnDataResponse
{
    struct BootChoice
    {
        bool newbie = false;
        bool junior = false;
        // The key read is exactly "amature"; any other spelling in the message leaves this false.
        bool amature = false;
        bool senior = false;
    };
    BootChoice bootChoice;
};
VELMORA_RECORD(GetPlayOnDataResponse::BootChoice, newbie, junior, amature, senior)
VELMORA_RECORD(GetPlayOnDataResponse, bootChoice)

// One row of the play-on table list; sent back field by field in the play-on "JoinRoom".
struct TableList
{
    QString roomId;
    QString tableNumber;
    // The double amounts accept both 500 and 500.5, whereas `maxPlayers` and `players` are text:
    // the JSON number 5 leaves them empty, and "5" is read.
    double bootAmount = 0;
    double maxBet = 0;
    double maxPot = 0;
    QString gameMode;
    QString gameType;
    QString maxPlayers;
    QString players;
};
VELMORA_RECORD(TableList, roomId, tableNumber, bootAmount, maxBet, maxPot, gameMode, gameType, maxPlayers, players)

struct GetPlayOnTableListResponse
{
    // A row that is not an object is skipped, but an empty object still adds a row, with an empty
    // `roomId`.
    QList<TableList> tableList;
};
VELMORA_RECORD(GetPlayOnTableListResponse, tableList)

// The table a player sits at; an empty `roomId` means none.
struct RoomInformationClass
{
    QString roomId;
    QString namespaceString;
};
VELMORA_RECORD(RoomInformationClass, roomId, namespaceString)

// One player in a buddy list, a search result, a leaderboard or a weekly contest.
struct BuddyListObject
{
    QString playerId;
    QString name;
    // A 32-bit field: 3000000000 does not fit and leaves 0, while the 64-bit `chips` would take
    // it.
    qint32 xpLevel = 0;
    qint64 chips = 0;
    QString buddyType;
    QString status;
    QString fbPlayerId;
    QString profilePictureType;
    QString profilePictureUrl;
    qint32 avatarId = 0;
    // Needs text: "True" gives true, while the JSON boolean true is not text and leaves this
    // false.
    BoolText isAlreadyBuddy;
    // An absent key leaves the record at its initial values, which reads as sitting at no table.
    RoomInformationClass room;
};
VELMORA_RECORD(BuddyListObject, playerId, name, xpLevel, chips, buddyType, status, fbPlayerId, profilePictureType,
               profilePictureUrl, avatarId, isAlreadyBuddy, room)

struct GetBuddyListResponse
{
    QList<BuddyListObject> buddies;
};
VELMORA_RECORD(GetBuddyListResponse, buddies)

struct LeaderboardListResponse
{
    QList<BuddyListObject> leaderboard;
};
VELMORA_RECORD(LeaderboardListResponse, leaderboard)

struct WeeklyContestLeaderboardResponse
{
    qint64 winnerPosition1Chips = 0;
    qint64 winnerPosition2Chips = 0;
    qint64 winnerPosition3Chips = 0;
    QList<BuddyListObject> weeklyContest;
    // Stays 0 when the key is missing or not an integer, so that case looks the same as a 0 that
    // was sent.
    qint32 rank = 0;
    qint64 position1WinChipsAmount = 0;
    qint64 position2WinChipsAmount = 0;
    qint64 position3WinChipsAmount = 0;
};
VELMORA_RECORD(WeeklyContestLeaderboardResponse, winnerPosition1Chips, winnerPosition2Chips, winnerPosition3Chips,
               weeklyContest, rank, position1WinChipsAmount, position2WinChipsAmount, position3WinChipsAmount)

struct BuddyNotificationObject
{
    QString notificationsId;
    QString type;
    QString name;
    QString time;
    QString title;
    QString fromPlayerId;
    QString fbPlayerId;
    QString profilePictureType;
    QString profilePictureUrl;
    qint32 avatarId = 0;
    QString namespaceString;
    QString roomId;
    QString tableName;
    // A whole number, unlike TableList::bootAmount: JSON 500 is read, but 500.0 is a floating
    // number and leaves 0.
    qint64 bootAmount = 0;
    qint64 chips = 0;
};
VELMORA_RECORD(BuddyNotificationObject, notificationsId, type, name, time, title, fromPlayerId, fbPlayerId,
               profilePictureType, profilePictureUrl, avatarId, namespaceString, roomId, tableName, bootAmount, chips)

struct PlayerNotificationsListResponse
{
    // Read from its own key and not computed from `list`, so the two can differ, for instance when
    // a list element is not an object and is skipped.
    qint32 count = 0;
    QList<BuddyNotificationObject> list;
};
VELMORA_RECORD(PlayerNotificationsListResponse, count, list)

struct PlayerNotificationCounterResponse
{
    qint32 notificationsCounter = 0;
    qint32 buddyOnlineCounter = 0;
};
VELMORA_RECORD(PlayerNotificationCounterResponse, notificationsCounter, buddyOnlineCounter)

// One personal chat message; also the record of the "OnPersonalMessage" push.
struct PersonalMessageClass
{
    QString fromPlayerId;
    QString fromPlayerName;
    QString message;
    // The key is `notificationId` here but `notificationsId` in BuddyNotificationObject, so the
    // two names must not be merged.
    QString notificationId;
};
VELMORA_RECORD(PersonalMessageClass, fromPlayerId, fromPlayerName, message, notificationId)

struct GetPersonalMessageResponse
{
    QList<PersonalMessageClass> messages;
};
VELMORA_RECORD(GetPersonalMessageResponse, messages)

// Sent, not received: its JSON text is the value of `fbAppIds` ("FbBuddy") and of `toInvite`
// ("GamePlayInvitation").
struct BuddyUseId
{
    QStringList userId;

    QString ToJsonText() const;
};
VELMORA_RECORD(BuddyUseId, userId)

inline QString BuddyUseId::ToJsonText() const
{
    JsonPayload json;
    json["userId"] = userId;
    return QString::fromStdString(json.Text());
}

// The player's own Facebook profile ("/me?fields=id,name,email").
struct FacebookProfileResponse
{
    QString id;
    QString name;
    QString email;
};
VELMORA_RECORD(FacebookProfileResponse, id, name, email)

struct FacebbokFriendsListResponse
{
    struct FriendData
    {
        QString name;
        QString id;
    };
    QList<FriendData> data;
};
VELMORA_RECORD(FacebbokFriendsListResponse::FriendData, name, id)
VELMORA_RECORD(FacebbokFriendsListResponse, data)

struct FBShareFeedResponse
{
    QString postId;
    QString callback_id;
    // Held as text, so a JSON boolean under this key leaves it empty.
    QString cancelled;
};
VELMORA_RECORD(FBShareFeedResponse, postId, callback_id, cancelled)
