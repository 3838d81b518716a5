#include "net/AccountRequests.h"

#include "core/Constants.h"
#include "net/RequestPayload.h"
#include "net/ServerConnection.h"

using Constants::Events;
using namespace RequestPayload;

AccountRequests::AccountRequests(ServerConnection& connection, std::function<QString()> pushToken)
    : m_connection(connection)
    , m_pushToken(std::move(pushToken))
{ }

const RequestContext& AccountRequests::Context() const
{
    return m_connection.requestContext();
}

PlainPendingAnswer AccountRequests::UpdatePlayerSocket()
{
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::UpdatePlayerSocket,
                                      PlayerOnly(Context().playerId));
}

PlainPendingAnswer AccountRequests::ReconnectCommon()
{
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::ReconnectCommon,
                                      PlayerOnly(Context().playerId));
}

PendingAnswer<RegisterResponse> AccountRequests::RegisterPlayer(const QString& name, const QString& username,
                                                                const QString& emailMobile, const QString& password,
                                                                const QString& referralCode)
{
    JsonPayload payload;
    payload["deviceId"] = Std(Context().deviceId);
    payload["name"] = Std(name);
    payload["username"] = Std(username);
    payload["emailMobile"] = Std(emailMobile);
    payload["password"] = Std(password);
    payload["referralCode"] = Std(referralCode);
    PutLocation(payload, Context());
    return m_connection.Send<RegisterResponse>(m_connection.defaultSocket(), Events::RegisterPlayer, payload);
}

PendingAnswer<LoginResponse> AccountRequests::LoginPlayer(const QString& username, const QString& password)
{
    JsonPayload payload;
    payload["deviceId"] = Std(Context().deviceId);
    payload["isFbLogin"] = false;
    payload["username"] = Std(username);
    payload["password"] = Std(password);
    payload["platform"] = Std(Context().platform);
    PutLocation(payload, Context());
    const QString token = m_pushToken ? m_pushToken() : QString();
    if (!token.isEmpty())
        payload["fcmToken"] = Std(token);
    payload["imeiNumber"] = Std(m_connection.imeiNum());
    return m_connection.Send<LoginResponse>(m_connection.defaultSocket(), Events::LoginPlayer, payload);
}

PendingAnswer<LoginResponse> AccountRequests::LoginPlayerFacebook(const QString& name, const QString& emailMobile,
                                                                  const QString& fbPlayerId,
                                                                  const QString& fbAccessToken)
{
    JsonPayload payload;
    payload["deviceId"] = Std(Context().deviceId);
    payload["isFbLogin"] = true;
    payload["name"] = Std(name);
    payload["emailMobile"] = Std(emailMobile);
    payload["fbPlayerId"] = Std(fbPlayerId);
    payload["platform"] = Std(Context().platform);
    PutLocation(payload, Context());
    payload["fcmToken"] = Std(m_pushToken ? m_pushToken() : QString());
    payload["imeiNumber"] = Std(m_connection.imeiNum());
    payload["fbAccessToken"] = Std(fbAccessToken);
    return m_connection.Send<LoginResponse>(m_connection.defaultSocket(), Events::LoginPlayer, payload);
}

PendingAnswer<PlayerProfileResponse> AccountRequests::GetMobileOTP(const QString& playerId, const QString& mobile)
{
    JsonPayload payload = PlayerOnly(playerId);
    payload["Mobile"] = Std(mobile);
    return m_connection.Send<PlayerProfileResponse>(m_connection.defaultSocket(), Events::SentOTP, payload);
}

PendingAnswer<PlayerProfileResponse> AccountRequests::VerifyOTP(const QString& playerId, const QString& otp)
{
    JsonPayload payload = PlayerOnly(playerId);
    payload["otp"] = Std(otp);
    return m_connection.Send<PlayerProfileResponse>(m_connection.defaultSocket(), Events::VerifyOTP, payload);
}

PendingAnswer<ForgotPasswordResponse> AccountRequests::ForgotPassword(const QString& emailMobile)
{
    JsonPayload payload;
    payload["deviceId"] = Std(Context().deviceId);
    payload["emailMobile"] = Std(emailMobile);
    payload["ip"] = "";
    return m_connection.Send<ForgotPasswordResponse>(m_connection.defaultSocket(), Events::ForgotPassword, payload);
}

PlainPendingAnswer AccountRequests::RecoverAccount(const QString& playerId, const QString& otp, const QString& password)
{
    JsonPayload payload;
    payload["deviceId"] = Std(Context().deviceId);
    payload["playerId"] = Std(playerId);
    payload["otp"] = Std(otp);
    payload["password"] = Std(password);
    payload["ip"] = "";
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::RecoverAccount, payload);
}

PlainPendingAnswer AccountRequests::LogOut()
{
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::LogOut, PlayerOnly(Context().playerId));
}

PendingAnswer<PlayerProfileResponse> AccountRequests::PlayerProfile()
{
    return m_connection.Send<PlayerProfileResponse>(m_connection.defaultSocket(), Events::PlayerProfile,
                                                    PlayerOnly(Context().playerId));
}

PendingAnswer<GetPlayerProfileResponse> AccountRequests::GetPlayerProfile(const QString& playerId)
{
    JsonPayload payload;
    payload["myPlayerId"] = Std(Context().playerId);
    payload["playerId"] = Std(playerId);
    payload["roomId"] = Std(Context().roomId);
    return m_connection.Send<GetPlayerProfileResponse>(m_connection.defaultSocket(), Events::GetPlayerProfile, payload);
}

PendingAnswer<UpdateProfilePictureResponse>
AccountRequests::UpdateProfilePicture(ProfilePictureType type, qint32 avatarId, const QImage& picture)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["profilePictureType"] = Std(NameOf(type));
    payload["avatarId"] = avatarId;
    if (!picture.isNull())
        payload["profilePicture"] = Std(PngBase64(picture));
    return m_connection.Send<UpdateProfilePictureResponse>(m_connection.defaultSocket(), Events::UpdateProfilePicture,
                                                           payload);
}
