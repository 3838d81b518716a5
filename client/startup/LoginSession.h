#pragma once

#include "core/Clock.h"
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

// Watches one login request at a time: a request that gets no acknowledgement within
// kTimeoutSeconds hides the loader and shows "Please try again later."; its acknowledgement,
// should it still come, is then ignored.
class LoginRequestGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr double kTimeoutSeconds = 20.0;

    explicit LoginRequestGuard(QObject* parent = nullptr);

    // Starts waiting for a new request (a request still awaited no longer counts); returns the
    // new request's ticket.
    quint64 Begin();
    // True when the acknowledgement of `ticket` still counts; it then ends the wait.
    bool Accept(quint64 ticket);
    bool IsWaiting() const { return m_waiting; }

private:
    void Stop();

    quint64 m_ticket = 0;
    bool m_waiting = false;
    Clock::Id m_timer = 0;
};
