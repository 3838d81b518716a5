/*
 * Builds the JSON payload of each table request and hands it to the shared connection, which sends
 * it on the game namespace and gives back a pending answer. The player's id, and the table's id
 * for requests about the current table, are read from the connection's RequestContext on each
 * call, so the context must already hold the right table. Beyond that, requests differ in event
 * name, extra keys and answer type. Nothing is remembered here between calls.
 */
#include "net/TableRequests.h"

#include "core/Constants.h"
#include "net/EnumNames.h"
#include "net/RequestPayload.h"
#include "net/ServerConnection.h"

using Constants::Events;
using namespace RequestPayload;

TableRequests::TableRequests(ServerConnection& connection)
    : m_connection(connection)
{ }

// Looked up through the connection each time and not kept, so a change of player or table there is
// seen by the next request.
const RequestContext& TableRequests::Context() const
{
    return m_connection.requestContext();
}

// All five JoinRoom overloads send the same event, so only the keys present tell the server which
// kind of join is meant. This one names just the player and leaves the choice of table open.
PendingAnswer<JoinRoomResponse> TableRequests::JoinRoom()
{
    return m_connection.Send<JoinRoomResponse>(m_connection.teenPattiSocket(), Events::JoinRoom,
                                               PlayerOnly(Context().playerId));
}

// The table id is the argument and not Context().roomId, since the context need not hold the table
// that is about to be joined.
PendingAnswer<JoinRoomResponse> TableRequests::JoinRoom(const QString& roomId)
{
    return m_connection.Send<JoinRoomResponse>(m_connection.teenPattiSocket(), Events::JoinRoom,
                                               PlayerAndRoom(Context().playerId, roomId));
}

PendingAnswer<JoinRoomResponse> TableRequests::JoinRoom(const QString& gameTypeName, bool isBlind)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["gameType"] = Std(gameTypeName);
    payload["blind"] = isBlind;
    return m_connection.Send<JoinRoomResponse>(m_connection.teenPattiSocket(), Events::JoinRoom, payload);
}

// Joins by stake alone: JoinRoom(500) sends the player and a `bootAmount` of 500, with no game
// type and no limits.
PendingAnswer<JoinRoomResponse> TableRequests::JoinRoom(qint64 bootAmount)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["bootAmount"] = bootAmount;
    return m_connection.Send<JoinRoomResponse>(m_connection.teenPattiSocket(), Events::JoinRoom, payload);
}

// Describes the wanted table by its lobby row instead of naming it: no room id is sent. `players`
// and `maxPlayers` pass through Std as text, while CreatePrivateRoom sends `maxPlayers` as a
// number.
PendingAnswer<JoinRoomResponse> TableRequests::JoinRoom(const TableList& room, const QString& gameTypeName)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["tableNumber"] = Std(room.tableNumber);
    payload["bootAmount"] = room.bootAmount;
    payload["maxBet"] = room.maxBet;
    payload["maxPot"] = room.maxPot;
    payload["players"] = Std(room.players);
    payload["gameMode"] = Std(room.gameMode);
    payload["maxPlayers"] = Std(room.maxPlayers);
    payload["gameType"] = Std(gameTypeName);
    return m_connection.Send<JoinRoomResponse>(m_connection.teenPattiSocket(), Events::JoinRoom, payload);
}

// Has an event of its own but the answer type of JoinRoom, so a caller can treat a created table
// like a joined one.
PendingAnswer<JoinRoomResponse> TableRequests::CreatePrivateRoom(double bootAmount, const QString& gameType,
                                                                 qint32 maxPlayers, bool isLimitGame,
                                                                 const QString& speed, bool blind)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["bootAmount"] = bootAmount;
    payload["gameType"] = Std(gameType);
    payload["maxPlayers"] = maxPlayers;
    payload["isLimitGame"] = isLimitGame;
    payload["speed"] = Std(speed);
    payload["blind"] = blind;
    return m_connection.Send<JoinRoomResponse>(m_connection.teenPattiSocket(), Events::CreatePrivateRoom, payload);
}

// Sends the same event and keys as the overload below. The table id comes from the context, and
// the answer is read as plain text, not as a JoinRoomResponse.
PlainPendingAnswer TableRequests::ReconnectGame()
{
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::ReconnectGame,
                                      PlayerAndRoom(Context().playerId, Context().roomId));
}

PendingAnswer<JoinRoomResponse> TableRequests::ReconnectGame(const QString& roomId)
{
    return m_connection.Send<JoinRoomResponse>(m_connection.teenPattiSocket(), Events::ReconnectGame,
                                               PlayerAndRoom(Context().playerId, roomId));
}

// The pending answer that Send returns is dropped here, so a caller gets no sign of success or
// failure.
void TableRequests::ResubscribeRoom()
{
    m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::ResubscribeRoom,
                               PlayerAndRoom(Context().playerId, Context().roomId));
}

// The seat number goes out as given; passing a valid one is up to the caller.
PlainPendingAnswer TableRequests::ManualJoinRoom(qint32 seatIndex)
{
    JsonPayload payload = PlayerAndRoom(Context().playerId, Context().roomId);
    payload["seatIndex"] = seatIndex;
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::ManualJoinRoom, payload);
}

PlainPendingAnswer TableRequests::LeaveTable()
{
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::LeaveTable,
                                      PlayerAndRoom(Context().playerId, Context().roomId));
}

PlainPendingAnswer TableRequests::StandUp()
{
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::StandUp,
                                      PlayerAndRoom(Context().playerId, Context().roomId));
}

PlainPendingAnswer TableRequests::StandUpInNextRound()
{
    JsonPayload payload = PlayerAndRoom(Context().playerId, Context().roomId);
    // Fixed to true: this method can ask to stand up later, but offers no way to take the request
    // back.
    payload["status"] = true;
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::StandUpInNextRound, payload);
}

// The cards come back in the answer itself. Apart from joining, creating and reconnecting, this is
// the one request here whose answer is a record.
PendingAnswer<SeeCardEventResponse> TableRequests::SeeCard()
{
    return m_connection.Send<SeeCardEventResponse>(m_connection.teenPattiSocket(), Events::SeeCard,
                                                   PlayerAndRoom(Context().playerId, Context().roomId));
}

// The four PlayerAction methods share one event and are told apart by `action`. Each amount has
// its own key (`chaalAmount`, `sideShowAmount`, `showAmount`), and a pack carries none.
PlainPendingAnswer TableRequests::PlayerActionChaal(qint64 chaalAmount, bool hasRaised)
{
    JsonPayload payload;
    payload["action"] = Std(NameOf(PlayerAction::chaal));
    payload["chaalAmount"] = chaalAmount;
    payload["playerId"] = Std(Context().playerId);
    payload["roomId"] = Std(Context().roomId);
    // Only this action passes on the caller's flag. The other three send a fixed false, so the key
    // is present in every PlayerAction payload.
    payload["hasRaised"] = hasRaised;
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::PlayerAction, payload);
}

PlainPendingAnswer TableRequests::PlayerActionPack()
{
    JsonPayload payload;
    payload["action"] = Std(NameOf(PlayerAction::pack));
    payload["playerId"] = Std(Context().playerId);
    payload["roomId"] = Std(Context().roomId);
    payload["hasRaised"] = false;
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::PlayerAction, payload);
}

PlainPendingAnswer TableRequests::PlayerActionSideShow(qint64 sideShowAmount)
{
    JsonPayload payload;
    payload["action"] = Std(NameOf(PlayerAction::sideshow));
    payload["sideShowAmount"] = sideShowAmount;
    payload["playerId"] = Std(Context().playerId);
    payload["roomId"] = Std(Context().roomId);
    payload["hasRaised"] = false;
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::PlayerAction, payload);
}

PlainPendingAnswer TableRequests::PlayerActionShow(qint64 showAmount)
{
    JsonPayload payload;
    payload["action"] = Std(NameOf(PlayerAction::show));
    payload["showAmount"] = showAmount;
    payload["playerId"] = Std(Context().playerId);
    payload["roomId"] = Std(Context().roomId);
    payload["hasRaised"] = false;
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::PlayerAction, payload);
}

// Both ids come from the caller, and the local player's id is not added from the context. The key
// spellings `formPlayerId` and `responce` are part of the message, so they cannot be changed on
// this side alone.
void TableRequests::SideShowResponse(const QString& toPlayerId, const QString& formPlayerId, bool responce)
{
    JsonPayload payload;
    payload["toPlayerId"] = Std(toPlayerId);
    payload["formPlayerId"] = Std(formPlayerId);
    payload["responce"] = responce;
    payload["roomId"] = Std(Context().roomId);
    m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::SideShowResponse, payload);
}

// The action is free text here, not a PlayerAction value, so its spelling is the caller's
// responsibility.
PlainPendingAnswer TableRequests::PlayerDefaultAction(const QString& defaultAction, bool isPermanent)
{
    JsonPayload payload = PlayerAndRoom(Context().playerId, Context().roomId);
    payload["defaultAction"] = Std(defaultAction);
    payload["isPermanent"] = isPermanent;
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::PlayerDefaultAction, payload);
}

PlainPendingAnswer TableRequests::TipToDealer(qint64 tip)
{
    JsonPayload payload = PlayerAndRoom(Context().playerId, Context().roomId);
    // A tip of 50 adds the key; 0 or -5 leaves only player and room. The request is sent in both
    // cases.
    if (tip > 0)
        payload["tip"] = tip;
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::TipToDealer, payload);
}

PlainPendingAnswer TableRequests::ChangeDealer(double dealerAmount, qint32 dealerPic)
{
    JsonPayload payload = PlayerAndRoom(Context().playerId, Context().roomId);
    payload["dealerAmount"] = dealerAmount;
    payload["dealerPic"] = dealerPic;
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::ChangeDealer, payload);
}

// Starts from an empty payload instead of PlayerAndRoom because the sender goes under
// `fromPlayerId`; SendPrivateChat does the same.
PlainPendingAnswer TableRequests::GiftSend(double giftAmount, qint32 giftId, const QString& toPlayerId)
{
    JsonPayload payload;
    payload["fromPlayerId"] = Std(Context().playerId);
    payload["roomId"] = Std(Context().roomId);
    payload["giftAmount"] = giftAmount;
    payload["giftId"] = giftId;
    payload["toPlayerId"] = Std(toPlayerId);
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::GiftSend, payload);
}

// No recipient is named. The two arguments come in the opposite order to GiftSend, and as both are
// numbers, a swapped call would still compile through implicit conversion.
PlainPendingAnswer TableRequests::GiftSendToAll(qint32 giftId, double giftAmount)
{
    JsonPayload payload;
    payload["fromPlayerId"] = Std(Context().playerId);
    payload["roomId"] = Std(Context().roomId);
    payload["giftId"] = giftId;
    payload["giftAmount"] = giftAmount;
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::GiftSendToAll, payload);
}

PlainPendingAnswer TableRequests::SendGroupChat(const QString& message)
{
    JsonPayload payload = PlayerAndRoom(Context().playerId, Context().roomId);
    payload["message"] = Std(message);
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::SendGroupChat, payload);
}

PlainPendingAnswer TableRequests::SendPrivateChat(const QString& toPlayerId, const QString& message)
{
    JsonPayload payload;
    payload["fromPlayerId"] = Std(Context().playerId);
    payload["toPlayerId"] = Std(toPlayerId);
    payload["roomId"] = Std(Context().roomId);
    payload["message"] = Std(message);
    return m_connection.Send<QString>(m_connection.teenPattiSocket(), Events::SendPrivateChat, payload);
}
