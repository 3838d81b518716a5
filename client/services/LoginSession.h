#pragma once

#include "core/Clock.h"
#include "net/PendingAnswer.h"
#include "net/SessionRecords.h"
#include "state/TableManager.h"

#include <QObject>
#include <QString>

// What every successful login does (the user-name logins of the login and user-login panels and
// the Facebook login), and the time-out of a login request.
namespace LoginSession {

// Fills the session from the login's answer in the one fixed order.
void FillSession(const LoginResponse& login, bool isFacebookLogin, const QString& fbPlayerId);

// The table state of a join's answer.
JoinFill JoinFillOf(const JoinRoomResponse& join);

// The player still sits at `room`: points the table socket at its namespace and sends
// "ReconnectGame"; a successful answer fills the table state, hides the lobby and shows the
// table. Any other answer leaves the lobby as it is. Nothing happens without a room id.
void RejoinTable(const RoomDataClass& room);

} // namespace LoginSession

// Watches one login's answer at a time: watching a new one abandons the one still awaited; an
// answer that does not come within kTimeoutSeconds is abandoned (should it still come, nothing
// runs), the loader is hidden and "Please try again later." shown.
class LoginRequestGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr double kTimeoutSeconds = 20.0;

    explicit LoginRequestGuard(QObject* parent = nullptr);

    void Watch(const PendingAnswer<LoginResponse>& answer);

private:
    void Stop();

    PendingAnswer<LoginResponse> m_answer;
    Clock::Id m_timer = 0;
};
