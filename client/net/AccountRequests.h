#pragma once

#include "net/EnumNames.h"
#include "net/PendingAnswer.h"
#include "net/RequestContext.h"
#include "net/SessionRecords.h"

#include <QImage>
#include <QString>

#include <functional>

class ServerConnection;

// Account and login requests on the default namespace.
class AccountRequests
{
public:
    // `pushToken` gives the push-messaging token sent with the logins.
    AccountRequests(ServerConnection& connection, std::function<QString()> pushToken);

    // The registration of the socket, sent on every connect.
    PlainPendingAnswer UpdatePlayerSocket();
    PlainPendingAnswer ReconnectCommon();
    PendingAnswer<RegisterResponse> RegisterPlayer(const QString& name, const QString& username,
                                                   const QString& emailMobile, const QString& password,
                                                   const QString& referralCode);
    PendingAnswer<LoginResponse> LoginPlayer(const QString& username, const QString& password);
    // `fbAccessToken` (the Facebook service's token for that id) goes as the last key.
    PendingAnswer<LoginResponse> LoginPlayerFacebook(const QString& name, const QString& emailMobile,
                                                     const QString& fbPlayerId, const QString& fbAccessToken);
    PendingAnswer<PlayerProfileResponse> GetMobileOTP(const QString& playerId, const QString& mobile);
    PendingAnswer<PlayerProfileResponse> VerifyOTP(const QString& playerId, const QString& otp);
    PendingAnswer<ForgotPasswordResponse> ForgotPassword(const QString& emailMobile);
    PlainPendingAnswer RecoverAccount(const QString& playerId, const QString& otp, const QString& password);
    PlainPendingAnswer LogOut();
    PendingAnswer<PlayerProfileResponse> PlayerProfile();
    PendingAnswer<GetPlayerProfileResponse> GetPlayerProfile(const QString& playerId);
    // A null picture sends no `profilePicture`; a picture goes as PNG in standard Base64.
    PendingAnswer<UpdateProfilePictureResponse> UpdateProfilePicture(ProfilePictureType type, qint32 avatarId,
                                                                     const QImage& picture);

private:
    const RequestContext& Context() const;
    ServerConnection& m_connection;
    std::function<QString()> m_pushToken;
};
