/*
 * Fills the connection's request context once from the session and the table, then keeps it
 * current through signals. The first copy is needed because the signals report only later changes;
 * a player or room already set would otherwise stay out of the context.
 */
#include "state/RequestContextBinding.h"

#include "net/ServerConnection.h"
#include "state/TableManager.h"
#include "state/UserManager.h"

namespace {

void CopyLocation(RequestContext& context, const UserManager& user)
{
    context.ip = user.IpAddress();
    context.longitude = user.Longitude();
    context.latitude = user.Latitude();
    context.city = user.City();
    context.region = user.Region();
}

} // namespace

void BindRequestContext(ServerConnection& connection, const UserManager& user, const TableManager& table)
{
    RequestContext& context = connection.requestContext();
    context.playerId = user.PlayerId();
    context.roomId = table.RoomId();
    CopyLocation(context, user);
    QObject::connect(&user, &UserManager::playerIdChanged, &connection,
                     [&connection](const QString& playerId) { connection.requestContext().playerId = playerId; });
    // locationChanged carries no value, so all five location fields are copied again whichever one
    // changed.
    QObject::connect(&user, &UserManager::locationChanged, &connection,
                     [&connection, &user] { CopyLocation(connection.requestContext(), user); });
    QObject::connect(&table, &TableManager::roomIdChanged, &connection,
                     [&connection](const QString& roomId) { connection.requestContext().roomId = roomId; });
}
