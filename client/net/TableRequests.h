#pragma once

#include "net/LobbyRecords.h"
#include "net/PendingAnswer.h"
#include "net/RequestContext.h"
#include "net/SessionRecords.h"
#include "net/TableRecords.h"

#include <QString>

class ServerConnection;

// Table requests on the game namespace of the current table.
class TableRequests
{
public:
    explicit TableRequests(ServerConnection& connection);

    PendingAnswer<JoinRoomResponse> JoinRoom();
    PendingAnswer<JoinRoomResponse> JoinRoom(const QString& roomId);
    PendingAnswer<JoinRoomResponse> JoinRoom(const QString& gameTypeName, bool isBlind);
    PendingAnswer<JoinRoomResponse> JoinRoom(qint64 bootAmount);
    PendingAnswer<JoinRoomResponse> JoinRoom(const TableList& room, const QString& gameTypeName);
    PendingAnswer<JoinRoomResponse> CreatePrivateRoom(double bootAmount, const QString& gameType, qint32 maxPlayers,
                                                      bool isLimitGame, const QString& speed, bool blind);
    // The current table again, after a reconnection.
    PlainPendingAnswer ReconnectGame();
    // A given table (the one a login reports).
    PendingAnswer<JoinRoomResponse> ReconnectGame(const QString& roomId);
    // Its answer is not read.
    void ResubscribeRoom();
    PlainPendingAnswer ManualJoinRoom(qint32 seatIndex);
    PlainPendingAnswer LeaveTable();
    PlainPendingAnswer StandUp();
    PlainPendingAnswer StandUpInNextRound();
    PendingAnswer<SeeCardEventResponse> SeeCard();
    PlainPendingAnswer PlayerActionChaal(qint64 chaalAmount, bool hasRaised);
    PlainPendingAnswer PlayerActionPack();
    PlainPendingAnswer PlayerActionSideShow(qint64 sideShowAmount);
    PlainPendingAnswer PlayerActionShow(qint64 showAmount);
    // Its answer is not read.
    void SideShowResponse(const QString& toPlayerId, const QString& formPlayerId, bool responce);
    PlainPendingAnswer PlayerDefaultAction(const QString& defaultAction, bool isPermanent);
    // The `tip` key is sent only for an amount above 0.
    PlainPendingAnswer TipToDealer(qint64 tip);
    PlainPendingAnswer ChangeDealer(double dealerAmount, qint32 dealerPic);
    PlainPendingAnswer GiftSend(double giftAmount, qint32 giftId, const QString& toPlayerId);
    PlainPendingAnswer GiftSendToAll(qint32 giftId, double giftAmount);
    PlainPendingAnswer SendGroupChat(const QString& message);
    PlainPendingAnswer SendPrivateChat(const QString& toPlayerId, const QString& message);

private:
    const RequestContext& Context() const;
    ServerConnection& m_connection;
};
