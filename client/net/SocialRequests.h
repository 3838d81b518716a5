#pragma once

#include "net/LobbyRecords.h"
#include "net/PendingAnswer.h"
#include "net/RequestContext.h"

#include <QString>
#include <QStringList>

#include <concepts>

class ServerConnection;

// Buddy, notification, message, report and leaderboard requests on the default namespace.
class SocialRequests
{
public:
    explicit SocialRequests(ServerConnection& connection);

    // The answer's record decides the search: a buddy list (GetBuddyListResponse) searches
    // everyone (`onlyMyBuddy` false), one buddy (BuddyListObject) the own buddies (true).
    template <typename T>
    requires std::same_as<T, GetBuddyListResponse> || std::same_as<T, BuddyListObject> PendingAnswer<T>
    SearchBuddy(const QString& searchData);
    PlainPendingAnswer BuddyAction(const QString& action, const QString& buddyId);
    PlainPendingAnswer InviteBuddy(const QString& toInvite);
    // Sends nothing (and never settles) when no player is given.
    PlainPendingAnswer GamePlayInvitation(const QStringList& playerIds);
    PlainPendingAnswer FbBuddy(const QStringList& fbAppIds);
    PendingAnswer<PlayerNotificationCounterResponse> GetLiveCounter();
    PendingAnswer<PlayerNotificationsListResponse> GetPlayerNotifications();
    PendingAnswer<PlayerNotificationsListResponse> PlayerNotificationsAction(const QString& notificationId,
                                                                             const QString& action);
    PendingAnswer<PlayerNotificationsListResponse> RemoveNotification(const QString& notificationId);
    PendingAnswer<GetBuddyListResponse> GetBuddiesList(const QString& status);
    PlainPendingAnswer SendChips(const QString& toPlayerId, qint64 chips);
    PendingAnswer<GetPersonalMessageResponse> GetPersonalMessage(const QString& toPlayerId);
    PlainPendingAnswer SendPersonalMessage(const QString& toPlayerId, const QString& message);
    PlainPendingAnswer ReportPlayer(const QString& playerId, const QString& reportType, const QString& reportMessage);
    PendingAnswer<LeaderboardListResponse> GetLeaderboardList(const QString& type);
    PendingAnswer<WeeklyContestLeaderboardResponse> GetweeklyContestList(const QString& week);

private:
    const RequestContext& Context() const;
    template <typename T>
    PendingAnswer<T> Search(const QString& searchData, bool onlyMyBuddy);

    ServerConnection& m_connection;
};

template <typename T>
requires std::same_as<T, GetBuddyListResponse> || std::same_as<T, BuddyListObject> PendingAnswer<T>
SocialRequests::SearchBuddy(const QString& searchData)
{
    return Search<T>(searchData, std::same_as<T, BuddyListObject>);
}
