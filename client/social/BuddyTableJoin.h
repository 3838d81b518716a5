#pragma once

#include "net/EventResponse.h"
#include "net/SessionRecords.h"

#include <QObject>
#include <QString>

#include <functional>

// Joining the table another player sits at, known by its namespace and room id (a buddy's
// table, a table invitation). While the player is at a table, `leaveQuestion` is asked first;
// "Yes" sends "LeaveTable" and, once it succeeds, hides the table screen (a refusal shows the
// server's message and ends there; "No" ends there too). Then the table socket is pointed at
// the namespace and "JoinRoom" goes there under the loader: a successful answer fills the table
// state and calls `joined` (which hides what led there and shows the table), a refusal shows the
// server's message, brings the lobby back when a table was left for this one, and calls
// `refused` when given. Nothing runs once `owner` is gone.
namespace BuddyTableJoin {

void Join(QObject* owner, const QString& leaveQuestion, const QString& namespaceName, const QString& roomId,
          std::function<void()> joined, std::function<void()> refused = {});

} // namespace BuddyTableJoin
