#pragma once

#include "core/SingleInstance.h"

#include "net/EventResponse.h"
#include "platform/Facebook.h"
#include "startup/LoginSession.h"

#include <QObject>
#include <QString>

#include <memory>

// The Facebook login and the Facebook friends who play too, on top of the platform's Facebook
// service.
class FaceBookScript : public QObject, public SingleInstance<FaceBookScript>
{
    Q_OBJECT
public:
    static inline const QString FriendsError = QStringLiteral("Getting error while fatching facebook friends");
    static inline const QStringList ReadPermissions = {QStringLiteral("public_profile"), QStringLiteral("email"),
                                                       QStringLiteral("user_friends")};

    // Takes the service; initialises it and, when a user is logged in already, logs in at once.
    explicit FaceBookScript(std::unique_ptr<Facebook> service, QObject* parent = nullptr);

    QString fbPlayerId;
    QString fbName;
    QString fbEmail;

    Facebook* service() const { return m_service.get(); }

    // The login screen's Facebook button: the profile at once when a user is logged in, else
    // Facebook's login first.
    void StartLogin();
    Q_INVOKABLE void LoginWithFacebook();
    Q_INVOKABLE void GetFbIdAndName();
    Q_INVOKABLE void GetFbFriendList();
    // Logs out of Facebook when the session is a Facebook login.
    Q_INVOKABLE void LogOut();

private:
    void OnLogin(const EventResponse<LoginResponse>& answer);

    std::unique_ptr<Facebook> m_service;
    LoginRequestGuard m_guard;
};
