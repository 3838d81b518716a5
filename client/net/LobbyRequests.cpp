#include "net/LobbyRequests.h"

#include "core/Constants.h"
#include "net/RequestPayload.h"
#include "net/ServerConnection.h"

using Constants::Events;
using namespace RequestPayload;

LobbyRequests::LobbyRequests(ServerConnection& connection)
    : m_connection(connection)
{ }

const RequestContext& LobbyRequests::Context() const
{
    return m_connection.requestContext();
}

PendingAnswer<LobbyActionResponse> LobbyRequests::LobbyAction(const QString& type)
{
    JsonPayload payload;
    payload["type"] = type;
    return m_connection.Send<LobbyActionResponse>(m_connection.defaultSocket(), Events::LobbyAction, payload);
}

PendingAnswer<NoLimitBootResponse> LobbyRequests::GetNoLimitBoot()
{
    return m_connection.Send<NoLimitBootResponse>(m_connection.defaultSocket(), Events::GetNoLimitBoot,
                                                  PlayerOnly(Context().playerId));
}

PendingAnswer<GetPrivateTableBootResponse> LobbyRequests::GetPrivateTableBoot()
{
    return m_connection.Send<GetPrivateTableBootResponse>(m_connection.defaultSocket(), Events::GetPrivateTableBoot,
                                                          PlayerOnly(Context().playerId));
}

PendingAnswer<GetPlayOnDataResponse> LobbyRequests::GetPlayOnData()
{
    return m_connection.Send<GetPlayOnDataResponse>(m_connection.defaultSocket(), Events::GetPlayOnData,
                                                    PlayerOnly(Context().playerId));
}

PendingAnswer<GetPlayOnTableListResponse>
LobbyRequests::GetPlayOnTableList(const QString& gameTypeName, const QString& bootChoice, const QString& gameMode)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["gameTypeName"] = Std(gameTypeName);
    payload["bootChoice"] = Std(bootChoice);
    payload["gameMode"] = Std(gameMode);
    return m_connection.Send<GetPlayOnTableListResponse>(m_connection.defaultSocket(), Events::GetPlayOnTableList,
                                                         payload);
}
