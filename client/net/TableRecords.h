/*
 * Plain data structs for what the server reports about a table: seats, chips, turns, bets, side
 * shows, shown cards, chat, gifts and notices. Each struct is followed by a VELMORA_RECORD line
 * that names its members, and a nested struct gets its line before the record that holds it.
 * Numbers and flags have their defaults in the struct, while strings and lists start empty, so a
 * freshly made record holds no indeterminate value.
 */
#pragma once

#include "net/JsonRecord.h"

// Records of the table's pushed events (game namespace) and of the table acknowledgements. Every
// table record carries `roomId`; table handlers drop a record for another table (see
// TableManager::IsRoomIdSame), except the low-chips one.

struct PlayerInfoResponse
{
    // The player is keyed `id` here and in BootAmountCollectResponse::PlayerChips, but `playerId`
    // in the action and card records; code that matches entries across records must use the right
    // one.
    QString id;
    QString status;
    QString playerName;
    // Chip amounts take 64 bits: a balance of 3000000000 would not fit the qint32 used for seats
    // and pictures.
    qint64 chips = 0;
    bool blind = false;
    bool packed = false;
    qint32 seatIndex = 0;
    QString fbPlayerId;
    QString profilePictureType;
    QString profilePictureUrl;
    qint32 avatarId = 0;
    qint32 giftId = 0;
    QString lastAction;
    qint64 betAmount = 0;
};
// The macro knows only the names in this list. A new member compiles without being added here, but
// then stays outside the record.
VELMORA_RECORD(PlayerInfoResponse, id, status, playerName, chips, blind, packed, seatIndex, fbPlayerId,
               profilePictureType, profilePictureUrl, avatarId, giftId, lastAction, betAmount)

struct PlayerInfoListResponse
{
    QString roomId;
    QList<PlayerInfoResponse> result;
};
VELMORA_RECORD(PlayerInfoListResponse, roomId, result)

struct GameStartWaitResponse
{
    QString roomId;
    qint32 timer = 0;
    qint32 maxTimer = 0;
};
VELMORA_RECORD(GameStartWaitResponse, roomId, timer, maxTimer)

// The table messages that carry nothing but their table.
struct GameStartedResponse
{
    // The same single field as the four records below, yet a type of its own, so code chosen by
    // record type can tell these messages apart.
    QString roomId;
};
VELMORA_RECORD(GameStartedResponse, roomId)

struct GameResetResponse
{
    QString roomId;
};
VELMORA_RECORD(GameResetResponse, roomId)

struct PotLimitReachedResponse
{
    QString roomId;
};
VELMORA_RECORD(PotLimitReachedResponse, roomId)

struct PlayerSuspendedResponse
{
    QString roomId;
};
VELMORA_RECORD(PlayerSuspendedResponse, roomId)

struct EnableSeenButtonResponse
{
    QString roomId;
};
VELMORA_RECORD(EnableSeenButtonResponse, roomId)

struct BootAmountCollectResponse
{
    struct PlayerChips
    {
        QString id;
        qint64 chips = 0;
        qint64 boot = 0;
    };
    // A list with one entry per player, although its name is singular.
    QList<PlayerChips> playerChip;
    qint64 pot = 0;
    QString roomId;
};
// The nested type is listed first because the record on the next line holds a list of it.
VELMORA_RECORD(BootAmountCollectResponse::PlayerChips, id, chips, boot)
VELMORA_RECORD(BootAmountCollectResponse, playerChip, pot, roomId)

struct PlayerDeckResponse
{
    struct Player
    {
        QString playerId;
    };
    // In spite of the name, an entry carries a player id and no card values. PlayerCardsResponse
    // uses the same name for a list of cards.
    QList<Player> playerCards;
    QString dealerId;
    QString hukum;
    qint64 potAmount = 0;
    QString roomId;
};
VELMORA_RECORD(PlayerDeckResponse::Player, playerId)
VELMORA_RECORD(PlayerDeckResponse, playerCards, dealerId, hukum, potAmount, roomId)

struct TurnPlayerResponse
{
    struct SideShow
    {
        QString fromPlayerId;
        QString toPlayerId;
    };
    // What a player chose in advance; -1 means "not chosen" for chaal and blind.
    struct PreBet
    {
        QString playerId;
        // Starts at 0 where the next two start at -1, so "not chosen" and 0 are one value here. A
        // default entry reads 0, -1, -1.
        qint32 isPack = 0;
        // An integer because three states are needed: in a bool, -1 would turn into true.
        qint32 isChaal = -1;
        qint32 isBlind = -1;
    };
    QString playerId;
    bool noChaalLimit = false;
    qint64 minChaal = 0;
    qint64 maxChaal = 0;
    QString roomId;
    bool enableSideShowButton = false;
    bool enableShowButton = false;
    bool enableBlindButton = false;
    bool enableChaalButton = false;
    // Both timers are floats here and in SideShowRequestResponse, but whole numbers in
    // GameStartWaitResponse.
    float timer = 0;
    float maxTimer = 0;
    // Held by value, so it exists in every turn record. In a default record both of its ids are
    // empty strings; test those, as there is no null to test.
    SideShow sideshow;
    QList<PreBet> defaultButtons;
};
VELMORA_RECORD(TurnPlayerResponse::SideShow, fromPlayerId, toPlayerId)
VELMORA_RECORD(TurnPlayerResponse::PreBet, playerId, isPack, isChaal, isBlind)
VELMORA_RECORD(TurnPlayerResponse, playerId, noChaalLimit, minChaal, maxChaal, roomId, enableSideShowButton,
               enableShowButton, enableBlindButton, enableChaalButton, timer, maxTimer, sideshow, defaultButtons)

struct CardSeenResponse
{
    QString playerId;
    QString roomId;
};
VELMORA_RECORD(CardSeenResponse, playerId, roomId)

struct SeeCardEventResponse
{
    // The answer type of TableRequests::SeeCard. It has no `roomId`, so a handler cannot compare
    // tables from the record alone.
    QString playerId;
    QStringList cards;
};
VELMORA_RECORD(SeeCardEventResponse, playerId, cards)

struct PlayerLeftResponse
{
    QString playerId;
    QString roomId;
};
VELMORA_RECORD(PlayerLeftResponse, playerId, roomId)

struct PlayerActionResponse
{
    QString roomId;
    QString playerId;
    QString action;
    bool hasRaised = false;
    qint64 betAmount = 0;
    qint64 playerChips = 0;
    qint64 potAmount = 0;
    QString lastAction;
};
VELMORA_RECORD(PlayerActionResponse, roomId, playerId, action, hasRaised, betAmount, playerChips, potAmount, lastAction)

// The keys are spelled with a capital "ID"; handled without a room check.
struct LowChips
{
    QString roomID;
    QString playerID;
    QString message;
};
VELMORA_RECORD(LowChips, roomID, playerID, message)

struct GameFinishResponse
{
    struct WinnerPlayer
    {
        QString playerId;
        QString playerName;
        qint64 playerChips = 0;
        qint64 winingChips = 0;
        QString winingType;
        QStringList cards;
    };
    // Several winners can be reported, each with an amount and cards of their own.
    QList<WinnerPlayer> winners;
    QString roomId;
};
VELMORA_RECORD(GameFinishResponse::WinnerPlayer, playerId, playerName, playerChips, winingChips, winingType, cards)
VELMORA_RECORD(GameFinishResponse, winners, roomId)

struct SideShowRequestResponse
{
    QString roomId;
    QString fromPlayerId;
    QString toPlayerId;
    float timer = 0;
    float maxTimer = 0;
};
VELMORA_RECORD(SideShowRequestResponse, roomId, fromPlayerId, toPlayerId, timer, maxTimer)

struct SideShowActionNotificationResponse
{
    QString roomId;
    QString toPlayerId;
    // Spelled `form`, like the key TableRequests::SideShowResponse writes, while
    // SideShowRequestResponse has `fromPlayerId`. The member name goes into the record list, so a
    // rename reaches further than this struct.
    QString formPlayerId;
    bool action = false;
    bool isTimeOut = false;
};
VELMORA_RECORD(SideShowActionNotificationResponse, roomId, toPlayerId, formPlayerId, action, isTimeOut)

struct SideShowPlayerPackResponse
{
    QString roomId;
    QString sideShowLoserId;
    QString sideShowWinnerId;
};
VELMORA_RECORD(SideShowPlayerPackResponse, roomId, sideShowLoserId, sideShowWinnerId)

struct SideShowWinnerResponse
{
    // Field for field the same as SideShowPlayerPackResponse: only the type says which event a
    // handler was given.
    QString roomId;
    QString sideShowLoserId;
    QString sideShowWinnerId;
};
VELMORA_RECORD(SideShowWinnerResponse, roomId, sideShowLoserId, sideShowWinnerId)

// A player and the cards shown for that player (the `Player` of the card-showing records).
struct PlayerCardsEntry
{
    QString playerId;
    QStringList cards;
};
VELMORA_RECORD(PlayerCardsEntry, playerId, cards)

struct SideShowWinnerCardsResponse
{
    using Player = PlayerCardsEntry;
    QString roomId;
    PlayerCardsEntry winner;
    PlayerCardsEntry loser;
};
VELMORA_RECORD(SideShowWinnerCardsResponse, roomId, winner, loser)

struct OpenCardsResponse
{
    QString roomId;
    // No player id comes with these cards, so the record alone does not say whose they are.
    QStringList cards;
};
VELMORA_RECORD(OpenCardsResponse, roomId, cards)

struct OpenOpponentCardsResponse
{
    using Player = PlayerCardsEntry;
    QString roomId;
    QList<PlayerCardsEntry> playersCards;
};
VELMORA_RECORD(OpenOpponentCardsResponse, roomId, playersCards)

struct AllCardSeenResponse
{
    using Player = PlayerCardsEntry;
    QString roomId;
    // The same element type as `playersCards` in OpenOpponentCardsResponse but under another name,
    // so the two records are not interchangeable.
    QList<PlayerCardsEntry> players;
};
VELMORA_RECORD(AllCardSeenResponse, roomId, players)

struct PlayerCardsResponse
{
    QString roomId;
    QString playerId;
    QStringList playerCards;
};
VELMORA_RECORD(PlayerCardsResponse, roomId, playerId, playerCards)

struct RevertChipsResponse
{
    QString roomId;
    QString playerId;
    qint64 revertChips = 0;
    qint64 playerChips = 0;
};
VELMORA_RECORD(RevertChipsResponse, roomId, playerId, revertChips, playerChips)

struct TipToDealerResponse
{
    QString roomId;
    QString playerId;
    // A float here, an integer in TableRequests::TipToDealer. Take the new balance from
    // `playerChips` instead of subtracting the tip from an old one.
    float tipAmount = 0;
    qint64 playerChips = 0;
};
VELMORA_RECORD(TipToDealerResponse, roomId, playerId, tipAmount, playerChips)

struct ChangeDealerResponse
{
    QString roomId;
    QString playerId;
    qint32 dealerPic = 0;
    float dealerAmount = 0;
    qint64 playerChips = 0;
};
VELMORA_RECORD(ChangeDealerResponse, roomId, playerId, dealerPic, dealerAmount, playerChips)

struct GroupChatResponse
{
    QString roomId;
    QString playerId;
    QString message;
};
VELMORA_RECORD(GroupChatResponse, roomId, playerId, message)

struct PrivateChatResponse
{
    QString roomId;
    QString toPlayerId;
    // Both ends are named, so a client can tell a message it sent from one it received by
    // comparing ids.
    QString fromPlayerId;
    QString message;
};
VELMORA_RECORD(PrivateChatResponse, roomId, toPlayerId, fromPlayerId, message)

struct GiftSendResponse
{
    QString roomId;
    QString fromPlayerId;
    QString toPlayerId;
    qint64 fromPlayerChips = 0;
    qint32 giftId = 0;
};
VELMORA_RECORD(GiftSendResponse, roomId, fromPlayerId, toPlayerId, fromPlayerChips, giftId)

struct GiftSendToAllResponse
{
    QString roomId;
    QString fromPlayerId;
    // A list here, although GiftSendResponse uses the same name for a single id.
    QStringList toPlayerId;
    qint64 fromPlayerChips = 0;
    qint32 giftId = 0;
};
VELMORA_RECORD(GiftSendToAllResponse, roomId, fromPlayerId, toPlayerId, fromPlayerChips, giftId)

// A player's new balance: pushed on the game namespace and on the default namespace.
struct OnPlayerChipsDiamondsUpdate
{
    QString roomId;
    QString playerId;
    qint64 chips = 0;
    qint32 diamonds = 0;
};
VELMORA_RECORD(OnPlayerChipsDiamondsUpdate, roomId, playerId, chips, diamonds)

// A text for the auto-hiding notice ("OnMessage", "OnNotification").
struct MessageBroadcast
{
    QString message;
};
VELMORA_RECORD(MessageBroadcast, message)
