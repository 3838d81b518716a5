#include "net/APIManager.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/LogRedaction.h"
#include "net/socketio/SocketIoConnection.h"
#include "state/TableManager.h"
#include "state/UserManager.h"
#include "ui/DialogHost.h"
#include "ui/Utility.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

using Constants::Events;

namespace {

const QString kLoadingPanel = QStringLiteral("LoadingPanel");
const QString kGamePanel = QStringLiteral("GamePanel");

// Requests that write no line to the debug log, neither for the request nor for its answer.
bool IsQuiet(const QString& event)
{
    return event == Events::SentOTP || event == Events::VerifyOTP || event == Events::GetLiveCounter ||
           event == Events::PlayerProfile;
}

std::unique_ptr<SocketConnection> MakeSocketIoConnection(const QString& baseUrl)
{
    SocketIoOptions options;
    options.baseUrl = QUrl(baseUrl);
    options.autoConnect = true;
    options.reconnection = true;
    options.reconnectionAttempts = 10;
    options.reconnectionDelayMs = 1000;
    options.logger = [](const QString& line) { DebugLog::Write(QStringLiteral("[Socket.IO] ") + line); };
    return std::make_unique<SocketIoConnection>(std::move(options));
}

std::string Std(const QString& text)
{
    return text.toStdString();
}

} // namespace

APIManager::APIManager(Config config, QObject* parent)
    : QObject(parent)
    , server(config.server)
    , m_config(std::move(config))
    , m_network(new QNetworkAccessManager(this))
{
    if (!m_config.connectionFactory)
        m_config.connectionFactory = MakeSocketIoConnection;
    if (!m_config.quitApplication)
        m_config.quitApplication = [] { QCoreApplication::quit(); };
    if (Utility* utility = SingleInstance<Utility>::Instance(); utility && !utility->baseUrl)
        utility->baseUrl = [] { return Constants::ServerDetail::BaseURL(); };
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &APIManager::CloseConnection);
    if (!m_config.isStagingBuild)
        ConnectSocket();
}

APIManager::~APIManager()
{
    CloseConnection();
}

// --- Connection ------------------------------------------------------------------------------

void APIManager::OnConnectSocket()
{
    ConnectSocket();
}

void APIManager::ConnectSocket()
{
    if (m_socketManager)
        CloseConnection();
    const QString baseUrl = Constants::ServerDetail::BaseURL(server);
    Log(QStringLiteral("ConnectSocket  : ") + baseUrl + QStringLiteral("/socket.io/"));
    m_socketManager = m_config.connectionFactory(baseUrl);
    ++m_generation;
    if (!m_socketManager) {
        Log(QStringLiteral("ConnectSocket: no connection could be made"));
        return;
    }
    if (!m_sessionToken.isEmpty())
        m_socketManager->SetAuth(Json{{"token", Std(m_sessionToken)}});
    m_defaultSocket = m_socketManager->Socket(QStringLiteral("/"));
    m_miniGameHighLow = m_socketManager->Socket(QStringLiteral("/hi_low"));
    m_miniGameLuckyCard = m_socketManager->Socket(QStringLiteral("/lucky_draw"));
    m_miniScratchCard = m_socketManager->Socket(QStringLiteral("/scratch_card"));

    NamespaceSocket* root = m_defaultSocket;
    root->On(Events::Connect, [this](const Json&) { OnConnect(); });
    root->On(Events::Connecting, [this](const Json&) { OnConnecting(); });
    root->On(Events::Disconnect, [this](const Json&) { OnDisconnect(); });
    root->On(Events::Reconnect, [this](const Json&) { OnReconnect(); });
    root->On(Events::Reconnecting, [this](const Json&) { OnReconnecting(); });
    root->On(Events::ReconnectAttempt, [this](const Json&) { OnReconnectAttempt(); });
    root->On(Events::ReconnectFailed, [this](const Json&) { OnReconnectFailed(); });
    root->On(Events::Error, [this](const Json&) { OnError(); });
}

void APIManager::CloseConnection()
{
    if (!m_socketManager)
        return;
    if (m_defaultSocket)
        m_defaultSocket->Disconnect();
    m_socketManager->Close();
    m_socketManager.reset();
    ++m_generation;
    m_defaultSocket = m_teenPattiSocket = m_miniGameHighLow = m_miniScratchCard = m_miniGameLuckyCard = nullptr;
    m_failedDialogShown = false;
    SetConnected(false);
    Log(QStringLiteral("Socket connection closed"));
}

void APIManager::SetGameSocket(const QString& name)
{
    QString bare = name;
    while (bare.startsWith(QLatin1Char('/')))
        bare.remove(0, 1);
    if (!m_socketManager || bare.isEmpty()) {
        Log(QStringLiteral("GameSocket not changed: ") +
            (m_socketManager ? QStringLiteral("empty namespace name") : QStringLiteral("no connection")));
        return;
    }
    m_teenPattiSocket = m_socketManager->Socket(QLatin1Char('/') + bare);
    Log(QStringLiteral("GameSocket  : /") + bare);
}

void APIManager::GetIMEINumber()
{
    // Desktop platforms have no telephony service: the IMEI stays empty.
    Log(QStringLiteral("GetIMEINumber: no telephony service on this platform"));
}

void APIManager::SetConnected(bool connected)
{
    if (m_isConnected == connected)
        return;
    m_isConnected = connected;
    emit connectedChanged(connected);
}

void APIManager::OnConnect()
{
    Log(QStringLiteral("OnConnect"));
    m_failedDialogShown = false;
    SetConnected(true);
    UpdatePlayerSocket([this](const PlainEventResponse& answer) { UpdatePlayerSocketResponse(answer); });
    ReconnectCommon([this](const PlainEventResponse& answer) { ReconnectCommonResponse(answer); });
}

void APIManager::UpdatePlayerSocketResponse(const PlainEventResponse&)
{
    if (m_config.dialogs && m_config.dialogs->IsPanelShown(kGamePanel))
        emit reconnectGameRequested();
}

void APIManager::ReconnectCommonResponse(const PlainEventResponse&)
{
    if (m_config.dialogs)
        m_config.dialogs->HideLoader();
}

void APIManager::OnConnecting()
{
    Log(QStringLiteral("OnConnecting"));
}

void APIManager::OnDisconnect()
{
    Log(QStringLiteral("OnDisconnect"));
    SetConnected(false);
}

void APIManager::OnReconnect()
{
    Log(QStringLiteral("OnReconnect"));
    SetConnected(true);
}

void APIManager::OnReconnecting()
{
    Log(QStringLiteral("OnReconnecting"));
    if (m_config.dialogs && !m_config.dialogs->IsPanelShown(kLoadingPanel))
        m_config.dialogs->DisplayLoader(Constants::Message::PleaseWait);
}

// The Socket.IO client counts and spaces the attempts itself; an attempt or a failed one changes
// nothing on screen.
void APIManager::OnReconnectAttempt()
{ }

void APIManager::OnError()
{ }

void APIManager::OnReconnectFailed()
{
    Log(QStringLiteral("OnReconnectFailed"));
    if (m_failedDialogShown || !m_config.dialogs)
        return;
    m_failedDialogShown = true;
    const quint64 generation = m_generation;
    m_config.dialogs->DisplayConfirmationPanel(
        QStringLiteral("Failed to establish connection with server"), QStringLiteral("Re-connect"),
        QStringLiteral("Exit Game"),
        [this, generation] {
            m_failedDialogShown = false;
            if (generation != m_generation || !m_socketManager)
                return;
            Log(QStringLiteral("Re-connect"));
            m_defaultSocket->Disconnect();
            m_socketManager->Open();
        },
        [this] { m_config.quitApplication(); });
}

// --- Requests --------------------------------------------------------------------------------

void APIManager::Log(const QString& line) const
{
    if (DebugLog::Enabled())
        DebugLog::Write(QStringLiteral("[APIManager] ") + line);
}

QString APIManager::LogText(const Json& json)
{
    return LogRedaction::Of(json);
}

void APIManager::Emit(NamespaceSocket* socket, const QString& event, const Json& payload,
                      std::function<void(const Json& message)> onMessage)
{
    const bool logged = !IsQuiet(event);
    if (logged)
        Log(event + QStringLiteral("  : ") + LogText(payload));
    if (!socket) {
        Log(event + QStringLiteral(" not sent: its namespace is not open"));
        return;
    }
    const quint64 generation = m_generation;
    socket->Emit(event, Json::array({payload}),
                 [this, event, logged, generation, onMessage = std::move(onMessage)](const Json& args) {
                     if (generation != m_generation)
                         return;
                     const Ack::LastElement message(args);
                     if (!message) {
                         Log(QStringLiteral("Response of ") + event + QStringLiteral(" dropped: not JSON"));
                         return;
                     }
                     if (logged)
                         Log(QStringLiteral("Response of ") + event + QStringLiteral("  : ") + LogText(*message));
                     KeepSessionToken(event, *message);
                     onMessage(*message);
                 });
}

void APIManager::KeepSessionToken(const QString& event, const Json& message)
{
    if (!message.is_object())
        return;
    const auto status = message.find("status");
    const bool success = status != message.end() && status->is_string() && status->get<std::string>() == "success";
    if (!success)
        return;
    if (event == Events::LogOut) {
        SetSessionToken(QString());
        return;
    }
    if (event != Events::LoginPlayer && event != Events::RegisterPlayer)
        return;
    const auto result = message.find("result");
    if (result == message.end() || !result->is_object())
        return;
    const auto token = result->find("sessionToken");
    if (token != result->end() && token->is_string() && !token->get_ref<const std::string&>().empty())
        SetSessionToken(QString::fromStdString(token->get<std::string>()));
}

void APIManager::SetSessionToken(const QString& token)
{
    if (token == m_sessionToken)
        return;
    m_sessionToken = token;
    if (m_socketManager)
        m_socketManager->SetAuth(token.isEmpty() ? Json() : Json{{"token", Std(token)}});
}

QString APIManager::OwnPlayerId()
{
    const UserManager* user = UserManager::Instance();
    return user ? user->PlayerId() : QString();
}

QString APIManager::CurrentRoomId()
{
    const TableManager* table = TableManager::Instance();
    return table ? table->RoomId() : QString();
}

void APIManager::PutLocation(Json& payload)
{
    const UserManager* user = UserManager::Instance();
    payload["ip"] = Std(user ? user->IpAddress() : QString());
    payload["longitude"] = user ? user->Longitude() : 0.0;
    payload["latitude"] = user ? user->Latitude() : 0.0;
    payload["city"] = Std(user ? user->City() : QString());
    payload["region"] = Std(user ? user->Region() : QString());
}

QString APIManager::PngBase64(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

namespace {

QString DeviceId()
{
    const Utility* utility = Utility::Instance();
    return utility ? utility->GetDeviceId() : QString();
}

Json PlayerOnly(const QString& playerId)
{
    return Json{{"playerId", Std(playerId)}};
}

Json PlayerAndRoom(const QString& playerId, const QString& roomId)
{
    Json payload = Json::object();
    payload["playerId"] = Std(playerId);
    payload["roomId"] = Std(roomId);
    return payload;
}

} // namespace

void APIManager::UpdatePlayerSocket(PlainReply onAnswer)
{
    Send(m_defaultSocket, Events::UpdatePlayerSocket, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::ReconnectCommon(PlainReply onAnswer)
{
    Send(m_defaultSocket, Events::ReconnectCommon, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::RegisterPlayer(const QString& name, const QString& username, const QString& emailMobile,
                                const QString& password, const QString& referralCode, Reply<RegisterResponse> onAnswer)
{
    Json payload = Json::object();
    payload["deviceId"] = Std(DeviceId());
    payload["name"] = Std(name);
    payload["username"] = Std(username);
    payload["emailMobile"] = Std(emailMobile);
    payload["password"] = Std(password);
    payload["referralCode"] = Std(referralCode);
    PutLocation(payload);
    Send(m_defaultSocket, Events::RegisterPlayer, payload, std::move(onAnswer));
}

void APIManager::LoginPlayer(const QString& username, const QString& password, Reply<LoginResponse> onAnswer)
{
    Json payload = Json::object();
    payload["deviceId"] = Std(DeviceId());
    payload["isFbLogin"] = false;
    payload["username"] = Std(username);
    payload["password"] = Std(password);
    payload["platform"] = Std(Utility::GetCurrentPlatformName());
    PutLocation(payload);
    const QString token = m_config.pushToken ? m_config.pushToken() : QString();
    if (!token.isEmpty())
        payload["fcmToken"] = Std(token);
    payload["imeiNumber"] = Std(m_imeiNum);
    Send(m_defaultSocket, Events::LoginPlayer, payload, std::move(onAnswer));
}

void APIManager::LoginPlayerFacebook(const QString& name, const QString& emailMobile, const QString& fbPlayerId,
                                     const QString& fbAccessToken, Reply<LoginResponse> onAnswer)
{
    Json payload = Json::object();
    payload["deviceId"] = Std(DeviceId());
    payload["isFbLogin"] = true;
    payload["name"] = Std(name);
    payload["emailMobile"] = Std(emailMobile);
    payload["fbPlayerId"] = Std(fbPlayerId);
    payload["platform"] = Std(Utility::GetCurrentPlatformName());
    PutLocation(payload);
    payload["fcmToken"] = Std(m_config.pushToken ? m_config.pushToken() : QString());
    payload["imeiNumber"] = Std(m_imeiNum);
    payload["fbAccessToken"] = Std(fbAccessToken);
    Send(m_defaultSocket, Events::LoginPlayer, payload, std::move(onAnswer));
}

void APIManager::GetMobileOTP(const QString& playerId, const QString& mobile, Reply<PlayerProfileResponse> onAnswer)
{
    Json payload = PlayerOnly(playerId);
    payload["Mobile"] = Std(mobile);
    Send(m_defaultSocket, Events::SentOTP, payload, std::move(onAnswer));
}

void APIManager::VerifyOTP(const QString& playerId, const QString& otp, Reply<PlayerProfileResponse> onAnswer)
{
    Json payload = PlayerOnly(playerId);
    payload["otp"] = Std(otp);
    Send(m_defaultSocket, Events::VerifyOTP, payload, std::move(onAnswer));
}

void APIManager::ForgotPassword(const QString& emailMobile, Reply<ForgotPasswordResponse> onAnswer)
{
    Json payload = Json::object();
    payload["deviceId"] = Std(DeviceId());
    payload["emailMobile"] = Std(emailMobile);
    payload["ip"] = "";
    Send(m_defaultSocket, Events::ForgotPassword, payload, std::move(onAnswer));
}

void APIManager::RecoverAccount(const QString& playerId, const QString& otp, const QString& password,
                                PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["deviceId"] = Std(DeviceId());
    payload["playerId"] = Std(playerId);
    payload["otp"] = Std(otp);
    payload["password"] = Std(password);
    payload["ip"] = "";
    Send(m_defaultSocket, Events::RecoverAccount, payload, std::move(onAnswer));
}

void APIManager::LogOut(PlainReply onAnswer)
{
    Send(m_defaultSocket, Events::LogOut, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::PlayerProfile(Reply<PlayerProfileResponse> onAnswer)
{
    Send(m_defaultSocket, Events::PlayerProfile, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::GetPlayerProfile(const QString& playerId, Reply<GetPlayerProfileResponse> onAnswer)
{
    Json payload = Json::object();
    payload["myPlayerId"] = Std(OwnPlayerId());
    payload["playerId"] = Std(playerId);
    payload["roomId"] = Std(CurrentRoomId());
    Send(m_defaultSocket, Events::GetPlayerProfile, payload, std::move(onAnswer));
}

void APIManager::UpdateProfilePicture(ProfilePictureType type, qint32 avatarId, const QImage& picture,
                                      Reply<UpdateProfilePictureResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["profilePictureType"] = Std(NameOf(type));
    payload["avatarId"] = avatarId;
    if (!picture.isNull())
        payload["profilePicture"] = Std(PngBase64(picture));
    Send(m_defaultSocket, Events::UpdateProfilePicture, payload, std::move(onAnswer));
}

// --- Lobby -----------------------------------------------------------------------------------

void APIManager::LobbyAction(const QString& type, Reply<LobbyActionResponse> onAnswer)
{
    Send(m_defaultSocket, Events::LobbyAction, Json{{"type", Std(type)}}, std::move(onAnswer));
}

void APIManager::GetNoLimitBoot(Reply<NoLimitBootResponse> onAnswer)
{
    Send(m_defaultSocket, Events::GetNoLimitBoot, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::GetPrivateTableBoot(Reply<GetPrivateTableBootResponse> onAnswer)
{
    Send(m_defaultSocket, Events::GetPrivateTableBoot, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::GetPlayOnData(Reply<GetPlayOnDataResponse> onAnswer)
{
    Send(m_defaultSocket, Events::GetPlayOnData, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::GetPlayOnTableList(const QString& gameTypeName, const QString& bootChoice, const QString& gameMode,
                                    Reply<GetPlayOnTableListResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["gameTypeName"] = Std(gameTypeName);
    payload["bootChoice"] = Std(bootChoice);
    payload["gameMode"] = Std(gameMode);
    Send(m_defaultSocket, Events::GetPlayOnTableList, payload, std::move(onAnswer));
}

// --- Social ----------------------------------------------------------------------------------

namespace {

Json SearchPayload(const QString& playerId, const QString& searchData, bool onlyMyBuddy)
{
    Json payload = PlayerOnly(playerId);
    payload["searchData"] = Std(searchData);
    payload["onlyMyBuddy"] = onlyMyBuddy;
    return payload;
}

} // namespace

void APIManager::SearchBuddy(const QString& searchData, Reply<GetBuddyListResponse> onAnswer)
{
    Send(m_defaultSocket, Events::SearchBuddy, SearchPayload(OwnPlayerId(), searchData, false), std::move(onAnswer));
}

void APIManager::SearchBuddy(const QString& searchData, Reply<BuddyListObject> onAnswer)
{
    Send(m_defaultSocket, Events::SearchBuddy, SearchPayload(OwnPlayerId(), searchData, true), std::move(onAnswer));
}

void APIManager::BuddyAction(const QString& action, const QString& buddyId, PlainReply onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["action"] = Std(action);
    payload["buddyId"] = Std(buddyId);
    Send(m_defaultSocket, Events::BuddyAction, payload, std::move(onAnswer));
}

void APIManager::InviteBuddy(const QString& toInvite, PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["fromInvite"] = Std(OwnPlayerId());
    payload["toInvite"] = Std(toInvite);
    Send(m_defaultSocket, Events::InviteBuddy, payload, std::move(onAnswer));
}

void APIManager::GamePlayInvitation(const QStringList& playerIds, PlainReply onAnswer)
{
    if (playerIds.isEmpty()) {
        Log(Events::GamePlayInvitation + QStringLiteral(" not sent: no player selected"));
        return;
    }
    QString nsp = m_teenPattiSocket ? m_teenPattiSocket->Namespace() : QString();
    nsp.remove(QLatin1Char('/'));
    Json payload = Json::object();
    payload["fromInvite"] = Std(OwnPlayerId());
    payload["toInvite"] = Std(BuddyUseId{playerIds}.ToJsonText());
    payload["roomId"] = Std(CurrentRoomId());
    payload["namespace"] = Std(nsp);
    Send(m_defaultSocket, Events::GamePlayInvitation, payload, std::move(onAnswer));
}

void APIManager::FbBuddy(const QStringList& fbAppIds, PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["myPlayerId"] = Std(OwnPlayerId());
    payload["fbAppIds"] = Std(BuddyUseId{fbAppIds}.ToJsonText());
    Send(m_defaultSocket, Events::FbBuddy, payload, std::move(onAnswer));
}

void APIManager::GetLiveCounter(Reply<PlayerNotificationCounterResponse> onAnswer)
{
    Send(m_defaultSocket, Events::GetLiveCounter, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::GetPlayerNotifications(Reply<PlayerNotificationsListResponse> onAnswer)
{
    Send(m_defaultSocket, Events::GetPlayerNotifications, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::PlayerNotificationsAction(const QString& notificationId, const QString& action,
                                           Reply<PlayerNotificationsListResponse> onAnswer)
{
    Json payload = Json::object();
    payload["notificationId"] = Std(notificationId);
    payload["action"] = Std(action);
    Send(m_defaultSocket, Events::PlayerNotificationsAction, payload, std::move(onAnswer));
}

void APIManager::RemoveNotification(const QString& notificationId, Reply<PlayerNotificationsListResponse> onAnswer)
{
    Send(m_defaultSocket, Events::RemoveNotification, Json{{"notificationId", Std(notificationId)}},
         std::move(onAnswer));
}

void APIManager::GetBuddiesList(const QString& status, Reply<GetBuddyListResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["status"] = Std(status);
    Send(m_defaultSocket, Events::GetBuddiesList, payload, std::move(onAnswer));
}

void APIManager::SendChips(const QString& toPlayerId, qint64 chips, PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["fromPlayerId"] = Std(OwnPlayerId());
    payload["toPlayerId"] = Std(toPlayerId);
    payload["chips"] = chips;
    Send(m_defaultSocket, Events::SendChips, payload, std::move(onAnswer));
}

void APIManager::GetPersonalMessage(const QString& toPlayerId, Reply<GetPersonalMessageResponse> onAnswer)
{
    Json payload = Json::object();
    payload["fromPlayerId"] = Std(OwnPlayerId());
    payload["toPlayerId"] = Std(toPlayerId);
    Send(m_defaultSocket, Events::GetPersonalMessage, payload, std::move(onAnswer));
}

void APIManager::SendPersonalMessage(const QString& toPlayerId, const QString& message, PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["fromPlayerId"] = Std(OwnPlayerId());
    payload["toPlayerId"] = Std(toPlayerId);
    payload["message"] = Std(message);
    Send(m_defaultSocket, Events::SendPersonalMessage, payload, std::move(onAnswer));
}

void APIManager::ReportPlayer(const QString& playerId, const QString& reportType, const QString& reportMessage,
                              PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["myPlayerId"] = Std(OwnPlayerId());
    payload["playerId"] = Std(playerId);
    payload["reportType"] = Std(reportType);
    payload["reportMessage"] = Std(reportMessage);
    Send(m_defaultSocket, Events::ReportPlayer, payload, std::move(onAnswer));
}

void APIManager::GetLeaderboardList(const QString& type, Reply<LeaderboardListResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["type"] = Std(type);
    Send(m_defaultSocket, Events::GetLeaderboardList, payload, std::move(onAnswer));
}

void APIManager::GetweeklyContestList(const QString& week, Reply<WeeklyContestLeaderboardResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["week"] = Std(week);
    Send(m_defaultSocket, Events::GetWeeklyContestList, payload, std::move(onAnswer));
}

// --- Store -----------------------------------------------------------------------------------

void APIManager::InAppPurchase(qint64 chips, qint64 diamonds, const QString& isPurchaseType,
                               const QString& purchaseReceipt, Reply<InAppPurchaseResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["chips"] = chips;
    payload["diamonds"] = diamonds;
    payload["isPurchaseType"] = Std(isPurchaseType);
    payload["purchaseReceipt"] = Std(purchaseReceipt);
    Send(m_defaultSocket, Events::InAppPurchase, payload, std::move(onAnswer));
}

void APIManager::GetSpecialOffers(Reply<GetSpecialOfferResult> onAnswer)
{
    Send(m_defaultSocket, Events::GetSpecialOffers, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::GetDailyBonus(Reply<GetDailyBonusResponse> onAnswer)
{
    Send(m_defaultSocket, Events::GetDailyBonus, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::AddDailyBonus(Reply<AddDailyBonusResponse> onAnswer)
{
    Send(m_defaultSocket, Events::AddDailyBonus, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::Feedback(qint32 rating, const QString& message, PlainReply onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["rating"] = rating;
    payload["message"] = Std(message);
    Send(m_defaultSocket, Events::Feedback, payload, std::move(onAnswer));
}

void APIManager::AddSupport(const QString& message, const QImage& attachment, PlainReply onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["message"] = Std(message);
    payload["attachment"] = Std(attachment.isNull() ? QString() : PngBase64(attachment));
    Send(m_defaultSocket, Events::AddSupport, payload, std::move(onAnswer));
}

void APIManager::GetSupportList(Reply<AdminChatHistoryResponse> onAnswer)
{
    Send(m_defaultSocket, Events::GetSupportList, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

// --- Table -----------------------------------------------------------------------------------

void APIManager::JoinRoom(Reply<JoinRoomResponse> onAnswer)
{
    Send(m_teenPattiSocket, Events::JoinRoom, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::JoinRoom(const QString& roomId, Reply<JoinRoomResponse> onAnswer)
{
    Send(m_teenPattiSocket, Events::JoinRoom, PlayerAndRoom(OwnPlayerId(), roomId), std::move(onAnswer));
}

void APIManager::JoinRoom(const QString& gameTypeName, bool isBlind, Reply<JoinRoomResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["gameType"] = Std(gameTypeName);
    payload["blind"] = isBlind;
    Send(m_teenPattiSocket, Events::JoinRoom, payload, std::move(onAnswer));
}

void APIManager::JoinRoom(qint64 bootAmount, Reply<JoinRoomResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["bootAmount"] = bootAmount;
    Send(m_teenPattiSocket, Events::JoinRoom, payload, std::move(onAnswer));
}

void APIManager::JoinRoom(const TableList& room, const QString& gameTypeName, Reply<JoinRoomResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["tableNumber"] = Std(room.tableNumber);
    payload["bootAmount"] = room.bootAmount;
    payload["maxBet"] = room.maxBet;
    payload["maxPot"] = room.maxPot;
    payload["players"] = Std(room.players);
    payload["gameMode"] = Std(room.gameMode);
    payload["maxPlayers"] = Std(room.maxPlayers);
    payload["gameType"] = Std(gameTypeName);
    Send(m_teenPattiSocket, Events::JoinRoom, payload, std::move(onAnswer));
}

void APIManager::CreatePrivateRoom(double bootAmount, const QString& gameType, qint32 maxPlayers, bool isLimitGame,
                                   const QString& speed, bool blind, Reply<JoinRoomResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["bootAmount"] = bootAmount;
    payload["gameType"] = Std(gameType);
    payload["maxPlayers"] = maxPlayers;
    payload["isLimitGame"] = isLimitGame;
    payload["speed"] = Std(speed);
    payload["blind"] = blind;
    Send(m_teenPattiSocket, Events::CreatePrivateRoom, payload, std::move(onAnswer));
}

void APIManager::ReconnectGame(PlainReply onAnswer)
{
    Send(m_teenPattiSocket, Events::ReconnectGame, PlayerAndRoom(OwnPlayerId(), CurrentRoomId()), std::move(onAnswer));
}

void APIManager::ReconnectGame(const QString& roomId, Reply<JoinRoomResponse> onAnswer)
{
    Send(m_teenPattiSocket, Events::ReconnectGame, PlayerAndRoom(OwnPlayerId(), roomId), std::move(onAnswer));
}

void APIManager::ResubscribeRoom()
{
    Send(m_teenPattiSocket, Events::ResubscribeRoom, PlayerAndRoom(OwnPlayerId(), CurrentRoomId()), PlainReply());
}

void APIManager::ManualJoinRoom(qint32 seatIndex, PlainReply onAnswer)
{
    Json payload = PlayerAndRoom(OwnPlayerId(), CurrentRoomId());
    payload["seatIndex"] = seatIndex;
    Send(m_teenPattiSocket, Events::ManualJoinRoom, payload, std::move(onAnswer));
}

void APIManager::LeaveTable(PlainReply onAnswer)
{
    Send(m_teenPattiSocket, Events::LeaveTable, PlayerAndRoom(OwnPlayerId(), CurrentRoomId()), std::move(onAnswer));
}

void APIManager::StandUp(PlainReply onAnswer)
{
    Send(m_teenPattiSocket, Events::StandUp, PlayerAndRoom(OwnPlayerId(), CurrentRoomId()), std::move(onAnswer));
}

void APIManager::StandUpInNextRound(PlainReply onAnswer)
{
    Json payload = PlayerAndRoom(OwnPlayerId(), CurrentRoomId());
    payload["status"] = true;
    Send(m_teenPattiSocket, Events::StandUpInNextRound, payload, std::move(onAnswer));
}

void APIManager::SeeCard(Reply<SeeCardEventResponse> onAnswer)
{
    Send(m_teenPattiSocket, Events::SeeCard, PlayerAndRoom(OwnPlayerId(), CurrentRoomId()), std::move(onAnswer));
}

void APIManager::PlayerActionChaal(qint64 chaalAmount, bool hasRaised, PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["action"] = Std(NameOf(PlayerAction::chaal));
    payload["chaalAmount"] = chaalAmount;
    payload["playerId"] = Std(OwnPlayerId());
    payload["roomId"] = Std(CurrentRoomId());
    payload["hasRaised"] = hasRaised;
    Send(m_teenPattiSocket, Events::PlayerAction, payload, std::move(onAnswer));
}

void APIManager::PlayerActionPack(PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["action"] = Std(NameOf(PlayerAction::pack));
    payload["playerId"] = Std(OwnPlayerId());
    payload["roomId"] = Std(CurrentRoomId());
    payload["hasRaised"] = false;
    Send(m_teenPattiSocket, Events::PlayerAction, payload, std::move(onAnswer));
}

void APIManager::PlayerActionSideShow(qint64 sideShowAmount, PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["action"] = Std(NameOf(PlayerAction::sideshow));
    payload["sideShowAmount"] = sideShowAmount;
    payload["playerId"] = Std(OwnPlayerId());
    payload["roomId"] = Std(CurrentRoomId());
    payload["hasRaised"] = false;
    Send(m_teenPattiSocket, Events::PlayerAction, payload, std::move(onAnswer));
}

void APIManager::PlayerActionShow(qint64 showAmount, PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["action"] = Std(NameOf(PlayerAction::show));
    payload["showAmount"] = showAmount;
    payload["playerId"] = Std(OwnPlayerId());
    payload["roomId"] = Std(CurrentRoomId());
    payload["hasRaised"] = false;
    Send(m_teenPattiSocket, Events::PlayerAction, payload, std::move(onAnswer));
}

void APIManager::SideShowResponse(const QString& toPlayerId, const QString& formPlayerId, bool responce)
{
    Json payload = Json::object();
    payload["toPlayerId"] = Std(toPlayerId);
    payload["formPlayerId"] = Std(formPlayerId);
    payload["responce"] = responce;
    payload["roomId"] = Std(CurrentRoomId());
    Send(m_teenPattiSocket, Events::SideShowResponse, payload, PlainReply());
}

void APIManager::PlayerDefaultAction(const QString& defaultAction, bool isPermanent, PlainReply onAnswer)
{
    Json payload = PlayerAndRoom(OwnPlayerId(), CurrentRoomId());
    payload["defaultAction"] = Std(defaultAction);
    payload["isPermanent"] = isPermanent;
    Send(m_teenPattiSocket, Events::PlayerDefaultAction, payload, std::move(onAnswer));
}

void APIManager::TipToDealer(qint64 tip, PlainReply onAnswer)
{
    Json payload = PlayerAndRoom(OwnPlayerId(), CurrentRoomId());
    if (tip > 0)
        payload["tip"] = tip;
    Send(m_teenPattiSocket, Events::TipToDealer, payload, std::move(onAnswer));
}

void APIManager::ChangeDealer(double dealerAmount, qint32 dealerPic, PlainReply onAnswer)
{
    Json payload = PlayerAndRoom(OwnPlayerId(), CurrentRoomId());
    payload["dealerAmount"] = dealerAmount;
    payload["dealerPic"] = dealerPic;
    Send(m_teenPattiSocket, Events::ChangeDealer, payload, std::move(onAnswer));
}

void APIManager::GiftSend(double giftAmount, qint32 giftId, const QString& toPlayerId, PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["fromPlayerId"] = Std(OwnPlayerId());
    payload["roomId"] = Std(CurrentRoomId());
    payload["giftAmount"] = giftAmount;
    payload["giftId"] = giftId;
    payload["toPlayerId"] = Std(toPlayerId);
    Send(m_teenPattiSocket, Events::GiftSend, payload, std::move(onAnswer));
}

void APIManager::GiftSendToAll(qint32 giftId, double giftAmount, PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["fromPlayerId"] = Std(OwnPlayerId());
    payload["roomId"] = Std(CurrentRoomId());
    payload["giftId"] = giftId;
    payload["giftAmount"] = giftAmount;
    Send(m_teenPattiSocket, Events::GiftSendToAll, payload, std::move(onAnswer));
}

void APIManager::SendGroupChat(const QString& message, PlainReply onAnswer)
{
    Json payload = PlayerAndRoom(OwnPlayerId(), CurrentRoomId());
    payload["message"] = Std(message);
    Send(m_teenPattiSocket, Events::SendGroupChat, payload, std::move(onAnswer));
}

void APIManager::SendPrivateChat(const QString& toPlayerId, const QString& message, PlainReply onAnswer)
{
    Json payload = Json::object();
    payload["fromPlayerId"] = Std(OwnPlayerId());
    payload["toPlayerId"] = Std(toPlayerId);
    payload["roomId"] = Std(CurrentRoomId());
    payload["message"] = Std(message);
    Send(m_teenPattiSocket, Events::SendPrivateChat, payload, std::move(onAnswer));
}

// --- Mini games ------------------------------------------------------------------------------

void APIManager::HighLowGame(Reply<HighLowGameResponse> onAnswer)
{
    Send(m_miniGameHighLow, Events::HighLowGame, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::JoinHighLowGame(qint64 betAmount, Reply<JoinHighLowGameResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["BetAmount"] = betAmount;
    Send(m_miniGameHighLow, Events::JoinHighLowGame, payload, std::move(onAnswer));
}

void APIManager::HighLowGameWinner(qint64 betAmount, Reply<HighLowGameWinnerResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["BetAmount"] = betAmount;
    Send(m_miniGameHighLow, Events::HighLowGameWinner, payload, std::move(onAnswer));
}

void APIManager::ScratchCardGame(qint32 scratchCardCount, Reply<ScratchCardGameResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["scratchCardCount"] = scratchCardCount;
    Send(m_miniScratchCard, Events::ScratchCardGame, payload, std::move(onAnswer));
}

void APIManager::JoinScratchCardGame(qint32 daimonds, Reply<JoinScratchCardGameResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["daimonds"] = daimonds;
    Send(m_miniScratchCard, Events::JoinScratchCardGame, payload, std::move(onAnswer));
}

void APIManager::ScratchCardWinner(qint32 daimonds, qint32 scratchCardCount, qint64 amount,
                                   Reply<ScratchCardWinnerResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["daimonds"] = daimonds;
    payload["scratchCardCount"] = scratchCardCount;
    payload["amount"] = amount;
    Send(m_miniScratchCard, Events::ScratchCardWinner, payload, std::move(onAnswer));
}

void APIManager::LuckyDrawGame(Reply<LuckyDrawGameResponse> onAnswer)
{
    Send(m_miniGameLuckyCard, Events::LuckyDrawGame, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::LuckyDrawMyCards(Reply<LuckyDrawMyCardResponse> onAnswer)
{
    Send(m_miniGameLuckyCard, Events::LuckyDrawMyCards, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

void APIManager::JoinLuckyDrawGame(const QString& card, Reply<JoinLuckyDrawGameResponse> onAnswer)
{
    Json payload = PlayerOnly(OwnPlayerId());
    payload["card"] = Std(card);
    Send(m_miniGameLuckyCard, Events::JoinLuckyDrawGame, payload, std::move(onAnswer));
}

void APIManager::LuckyDrawWinner(Reply<LuckyDrawWinnerResponse> onAnswer)
{
    Send(m_miniGameLuckyCard, Events::LuckyDrawWinner, PlayerOnly(OwnPlayerId()), std::move(onAnswer));
}

// --- HTTP ------------------------------------------------------------------------------------

namespace {

// The JSON object of a finished reply's body; nothing for a missing body or one that is not an
// object.
std::optional<Json> ReplyObject(QNetworkReply* reply)
{
    const std::optional<Json> json = JsonRecord::Parse(reply->readAll());
    if (!json || !json->is_object())
        return std::nullopt;
    return json;
}

} // namespace

void APIManager::GetIPAPI(std::function<void(const std::optional<IpAPICallResponse>&)> callback)
{
    const QString url = Constants::ThirdPartyURL::APIURL();
    Log(QStringLiteral("GetIPAPI  : ") + url);
    QNetworkReply* reply = m_network->get(QNetworkRequest(QUrl(url)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, callback = std::move(callback)] {
        reply->deleteLater();
        const std::optional<Json> json = ReplyObject(reply);
        Log(QStringLiteral("Response of GetIPAPI  : ") +
            (json ? LogText(*json) : QStringLiteral("no record (") + reply->errorString() + QLatin1Char(')')));
        if (callback)
            callback(json ? std::optional<IpAPICallResponse>(FromJson<IpAPICallResponse>(*json)) : std::nullopt);
    });
}

QByteArray APIManager::PreCheckForm(const QString& ip, const QString& version)
{
    const QByteArray encodedIp = QUrl::toPercentEncoding(ip);
    return QByteArrayLiteral("ip=") + encodedIp + QByteArrayLiteral("&ip=") + encodedIp +
           QByteArrayLiteral("&version=") + QUrl::toPercentEncoding(version);
}

void APIManager::PreCheckAPI(std::function<void(const std::optional<PreCheckAPICallResponse>&)> callback)
{
    GetIMEINumber();
    const QString url = Constants::ServerDetail::BaseURL(server) + Constants::APIUrl::PreCheck;
    Log(QStringLiteral("PreCheckAPI  : ") + url);
    const UserManager* user = UserManager::Instance();
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply =
        m_network->post(request, PreCheckForm(user ? user->IpAddress() : QString(), QStringLiteral(VELMORA_VERSION)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, callback = std::move(callback)] {
        reply->deleteLater();
        const std::optional<Json> json = ReplyObject(reply);
        Log(QStringLiteral("Response of PreCheckAPI  : ") +
            (json ? LogText(*json) : QStringLiteral("no record (") + reply->errorString() + QLatin1Char(')')));
        if (callback)
            callback(json ? std::optional<PreCheckAPICallResponse>(FromJson<PreCheckAPICallResponse>(*json))
                          : std::nullopt);
    });
}
