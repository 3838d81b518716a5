#pragma once

#include "net/LobbyRecords.h"
#include "net/SessionRecords.h"
#include "net/PendingAnswer.h"
#include "net/RequestContext.h"

#include <QString>

class ServerConnection;

// Lobby and table-choice requests on the default namespace.
class LobbyRequests
{
public:
    explicit LobbyRequests(ServerConnection& connection);

    // The answer names the game namespace of the kind of table `type` asks for.
    PendingAnswer<LobbyActionResponse> LobbyAction(const QString& type);
    PendingAnswer<NoLimitBootResponse> GetNoLimitBoot();
    PendingAnswer<GetPrivateTableBootResponse> GetPrivateTableBoot();
    PendingAnswer<GetPlayOnDataResponse> GetPlayOnData();
    PendingAnswer<GetPlayOnTableListResponse> GetPlayOnTableList(const QString& gameTypeName, const QString& bootChoice,
                                                                 const QString& gameMode);

private:
    const RequestContext& Context() const;
    ServerConnection& m_connection;
};
