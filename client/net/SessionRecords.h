#pragma once

#include "net/JsonRecord.h"

// Records of the session: login, registration, profiles, the lobby's table choice, and the two
// HTTP answers of start-up.

struct JoinRoomResponse
{
    QString roomId;
    qint64 bootAmount = 0;
    qint64 chaalLimit = 0;
    qint64 potLimit = 0;
    qint32 maxBlind = 0;
    qint32 dealerPic = 0;
    qint32 minBlind = 0;
    QString tableSpeed;
    qint32 noOfPlayers = 0;
    QString tableType;
    QString tableLogo;
    QString typeOfTable;
    QString tableNumber;
};
VELMORA_RECORD(JoinRoomResponse, roomId, bootAmount, chaalLimit, potLimit, maxBlind, dealerPic, minBlind, tableSpeed,
               noOfPlayers, tableType, tableLogo, typeOfTable, tableNumber)

// The table at which a player is still seated; an empty `roomId` means none.
struct RoomDataClass
{
    QString roomId;
    QString namespaceString;
};
VELMORA_RECORD(RoomDataClass, roomId, namespaceString)

// Balances are read as 64-bit values, so a balance above 2,147,483,647 is kept as it is.
struct LoginResponse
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
    RoomDataClass room;
};
VELMORA_RECORD(LoginResponse, playerId, userId, username, name, chips, diamonds, xpLevel, profilePictureType,
               profilePictureUrl, avatarId, room)

struct RegisterResponse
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
VELMORA_RECORD(RegisterResponse, playerId, userId, username, name, chips, diamonds, xpLevel, profilePictureType,
               profilePictureUrl, avatarId)

struct ForgotPasswordResponse
{
    QString playerId;
};
VELMORA_RECORD(ForgotPasswordResponse, playerId)

struct PlayerProfileResponse
{
    qint64 chips = 0;
    qint32 diamonds = 0;
    qint32 xpLevel = 0;
    float xpLevelProgress = 0;
    QString username;
    // "false" while the account is not verified.
    QString isVerify;
    QString fbPlayerId;
    // "true" or "false" in any letter case; see IsFlashPopup().
    QString flashpopup;

    bool IsFlashPopup() const { return flashpopup.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0; }
};
VELMORA_RECORD(PlayerProfileResponse, chips, diamonds, xpLevel, xpLevelProgress, username, isVerify, fbPlayerId,
               flashpopup)

struct GetPlayerProfileResponse
{
    QString username;
    QString name;
    QString playerId;
    QString userId;
    qint64 chips = 0;
    qint64 diamonds = 0;
    qint32 friendsCount = 0;
    qint32 xpLevel = 0;
    QStringList bestHand;
    qint32 gamePlayed = 0;
    qint32 gameWon = 0;
    qint64 biggestChipsWon = 0;
    qint64 highestChipWon = 0;
    bool isBlock = false;
    bool addBuddy = false;
    QString buddyType;
    QString fbPlayerId;
    QString profilePictureType;
    QString profilePictureUrl;
    qint32 avatarId = 0;
};
VELMORA_RECORD(GetPlayerProfileResponse, username, name, playerId, userId, chips, diamonds, friendsCount, xpLevel,
               bestHand, gamePlayed, gameWon, biggestChipsWon, highestChipWon, isBlock, addBuddy, buddyType, fbPlayerId,
               profilePictureType, profilePictureUrl, avatarId)

struct UpdateProfilePictureResponse
{
    QString profilePictureType;
    QString profilePictureUrl;
    qint32 avatarId = 0;
};
VELMORA_RECORD(UpdateProfilePictureResponse, profilePictureType, profilePictureUrl, avatarId)

struct LobbyActionResponse
{
    QString namespaceText;
};
VELMORA_RECORD(LobbyActionResponse, namespaceText)

// The IP-geolocation answer (read from the body, no envelope).
struct IpAPICallResponse
{
    QString ip;
    QString city;
    QString region;
    double latitude = 0;
    double longitude = 0;
};
VELMORA_RECORD(IpAPICallResponse, ip, city, region, latitude, longitude)

// The pre-check answer (read from the body, no envelope).
struct PreCheckAPICallResponse
{
    struct Result
    {
        QString android;
        QString ios;
        // A PreCheckAPITypes name when `status` is not "success".
        QString type;
    };
    QString status;
    QString message;
    Result result;
};
VELMORA_RECORD(PreCheckAPICallResponse::Result, android, ios, type)
VELMORA_RECORD(PreCheckAPICallResponse, status, message, result)
