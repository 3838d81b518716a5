#include "net/SocialRequests.h"

#include "core/Constants.h"
#include "net/RequestPayload.h"
#include "net/ServerConnection.h"

using Constants::Events;
using namespace RequestPayload;

SocialRequests::SocialRequests(ServerConnection& connection)
    : m_connection(connection)
{ }

const RequestContext& SocialRequests::Context() const
{
    return m_connection.requestContext();
}

template <typename T>
PendingAnswer<T> SocialRequests::Search(const QString& searchData, bool onlyMyBuddy)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["searchData"] = Std(searchData);
    payload["onlyMyBuddy"] = onlyMyBuddy;
    return m_connection.Send<T>(m_connection.defaultSocket(), Events::SearchBuddy, payload);
}

template PendingAnswer<GetBuddyListResponse> SocialRequests::Search(const QString&, bool);
template PendingAnswer<BuddyListObject> SocialRequests::Search(const QString&, bool);

PlainPendingAnswer SocialRequests::BuddyAction(const QString& action, const QString& buddyId)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["action"] = Std(action);
    payload["buddyId"] = Std(buddyId);
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::BuddyAction, payload);
}

PlainPendingAnswer SocialRequests::InviteBuddy(const QString& toInvite)
{
    JsonPayload payload;
    payload["fromInvite"] = Std(Context().playerId);
    payload["toInvite"] = Std(toInvite);
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::InviteBuddy, payload);
}

PlainPendingAnswer SocialRequests::GamePlayInvitation(const QStringList& playerIds)
{
    if (playerIds.isEmpty()) {
        m_connection.Log(Events::GamePlayInvitation + QStringLiteral(" not sent: no player selected"));
        return {};
    }
    QString nsp = m_connection.teenPattiSocket() ? m_connection.teenPattiSocket()->Namespace() : QString();
    nsp.remove(QLatin1Char('/'));
    JsonPayload payload;
    payload["fromInvite"] = Std(Context().playerId);
    payload["toInvite"] = Std(BuddyUseId{playerIds}.ToJsonText());
    payload["roomId"] = Std(Context().roomId);
    payload["namespace"] = Std(nsp);
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::GamePlayInvitation, payload);
}

PlainPendingAnswer SocialRequests::FbBuddy(const QStringList& fbAppIds)
{
    JsonPayload payload;
    payload["myPlayerId"] = Std(Context().playerId);
    payload["fbAppIds"] = Std(BuddyUseId{fbAppIds}.ToJsonText());
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::FbBuddy, payload);
}

PendingAnswer<PlayerNotificationCounterResponse> SocialRequests::GetLiveCounter()
{
    return m_connection.Send<PlayerNotificationCounterResponse>(m_connection.defaultSocket(), Events::GetLiveCounter,
                                                                PlayerOnly(Context().playerId));
}

PendingAnswer<PlayerNotificationsListResponse> SocialRequests::GetPlayerNotifications()
{
    return m_connection.Send<PlayerNotificationsListResponse>(
        m_connection.defaultSocket(), Events::GetPlayerNotifications, PlayerOnly(Context().playerId));
}

PendingAnswer<PlayerNotificationsListResponse> SocialRequests::PlayerNotificationsAction(const QString& notificationId,
                                                                                         const QString& action)
{
    JsonPayload payload;
    payload["notificationId"] = Std(notificationId);
    payload["action"] = Std(action);
    return m_connection.Send<PlayerNotificationsListResponse>(m_connection.defaultSocket(),
                                                              Events::PlayerNotificationsAction, payload);
}

PendingAnswer<PlayerNotificationsListResponse> SocialRequests::RemoveNotification(const QString& notificationId)
{
    JsonPayload payload;
    payload["notificationId"] = notificationId;
    return m_connection.Send<PlayerNotificationsListResponse>(m_connection.defaultSocket(), Events::RemoveNotification,
                                                              payload);
}

PendingAnswer<GetBuddyListResponse> SocialRequests::GetBuddiesList(const QString& status)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["status"] = Std(status);
    return m_connection.Send<GetBuddyListResponse>(m_connection.defaultSocket(), Events::GetBuddiesList, payload);
}

PlainPendingAnswer SocialRequests::SendChips(const QString& toPlayerId, qint64 chips)
{
    JsonPayload payload;
    payload["fromPlayerId"] = Std(Context().playerId);
    payload["toPlayerId"] = Std(toPlayerId);
    payload["chips"] = chips;
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::SendChips, payload);
}

PendingAnswer<GetPersonalMessageResponse> SocialRequests::GetPersonalMessage(const QString& toPlayerId)
{
    JsonPayload payload;
    payload["fromPlayerId"] = Std(Context().playerId);
    payload["toPlayerId"] = Std(toPlayerId);
    return m_connection.Send<GetPersonalMessageResponse>(m_connection.defaultSocket(), Events::GetPersonalMessage,
                                                         payload);
}

PlainPendingAnswer SocialRequests::SendPersonalMessage(const QString& toPlayerId, const QString& message)
{
    JsonPayload payload;
    payload["fromPlayerId"] = Std(Context().playerId);
    payload["toPlayerId"] = Std(toPlayerId);
    payload["message"] = Std(message);
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::SendPersonalMessage, payload);
}

PlainPendingAnswer SocialRequests::ReportPlayer(const QString& playerId, const QString& reportType,
                                                const QString& reportMessage)
{
    JsonPayload payload;
    payload["myPlayerId"] = Std(Context().playerId);
    payload["playerId"] = Std(playerId);
    payload["reportType"] = Std(reportType);
    payload["reportMessage"] = Std(reportMessage);
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::ReportPlayer, payload);
}

PendingAnswer<LeaderboardListResponse> SocialRequests::GetLeaderboardList(const QString& type)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["type"] = Std(type);
    return m_connection.Send<LeaderboardListResponse>(m_connection.defaultSocket(), Events::GetLeaderboardList,
                                                      payload);
}

PendingAnswer<WeeklyContestLeaderboardResponse> SocialRequests::GetweeklyContestList(const QString& week)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["week"] = Std(week);
    return m_connection.Send<WeeklyContestLeaderboardResponse>(m_connection.defaultSocket(),
                                                               Events::GetWeeklyContestList, payload);
}
