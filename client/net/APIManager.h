#pragma once

#include "core/SingleInstance.h"
#include "net/Addresses.h"
#include "net/EnumNames.h"
#include "net/EventResponse.h"
#include "net/LobbyRecords.h"
#include "net/MiniGameRecords.h"
#include "net/SessionRecords.h"
#include "net/StoreRecords.h"
#include "net/TableRecords.h"
#include "net/socketio/NamespaceSocket.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class DialogHost;
class QNetworkAccessManager;

// The handler of a request's acknowledgement. It runs on the UI thread with the envelope read for
// the request's result record; an acknowledgement that is not JSON never reaches it.
template <typename T>
using Reply = std::function<void(const EventResponse<T>&)>;
using PlainReply = Reply<QString>;

// The one connection between the client and the game server: the Socket.IO connection with its
// fixed namespaces and the game namespace of the current table, every request of the client, and
// the two HTTP calls of start-up.
class APIManager : public QObject, public SingleInstance<APIManager>
{
    Q_OBJECT
public:
    // Makes the connection for a base address; the default makes the Socket.IO client's.
    using ConnectionFactory = std::function<std::unique_ptr<SocketConnection>(const QString& baseUrl)>;

    struct Config
    {
        // The loader, the dialogs and the question which panel is shown.
        DialogHost* dialogs = nullptr;
        // A staging build connects only once a server has been picked (OnConnectSocket).
        bool isStagingBuild = false;
        Server server = Server::Live;
        ConnectionFactory connectionFactory;
        // The push-messaging token, sent with the logins.
        std::function<QString()> pushToken;
        // Quits the application ("Exit Game" after the connection failed).
        std::function<void()> quitApplication;
    };

    explicit APIManager(Config config, QObject* parent = nullptr);
    ~APIManager() override;

    // --- Connection ----------------------------------------------------------------------------
    void OnConnectSocket();
    // Points teenPattiSocket at the game namespace "/" + name (a bare name sent by the server).
    void SetGameSocket(const QString& name);
    // Reads the phone's IMEI into imeiNum; platforms without telephony leave it empty.
    void GetIMEINumber();
    // Disconnects the root namespace and closes the connection (also when the app quits).
    void CloseConnection();

    Server server = Server::Live;

    SocketConnection* socketManager() const { return m_socketManager.get(); }
    NamespaceSocket* defaultSocket() const { return m_defaultSocket; }
    NamespaceSocket* teenPattiSocket() const { return m_teenPattiSocket; }
    NamespaceSocket* miniGameHighLow() const { return m_miniGameHighLow; }
    NamespaceSocket* miniScratchCard() const { return m_miniScratchCard; }
    NamespaceSocket* miniGameLuckyCard() const { return m_miniGameLuckyCard; }
    bool isConnected() const { return m_isConnected; }
    QString imeiNum() const { return m_imeiNum; }
    // Changes each time a connection is made or closed; sockets of an older generation are gone.
    quint64 ConnectionGeneration() const { return m_generation; }
    // The session token of the current login is held (never its value).
    bool HasSessionToken() const { return !m_sessionToken.isEmpty(); }
    // Drops the session token (the session ended without "LogOut", e.g. a login elsewhere).
    void ForgetSessionToken() { SetSessionToken(QString()); }

    // --- Account and login ---------------------------------------------------------------------
    void UpdatePlayerSocket(PlainReply onAnswer = {});
    void ReconnectCommon(PlainReply onAnswer = {});
    void RegisterPlayer(const QString& name, const QString& username, const QString& emailMobile,
                        const QString& password, const QString& referralCode, Reply<RegisterResponse> onAnswer);
    void LoginPlayer(const QString& username, const QString& password, Reply<LoginResponse> onAnswer);
    // `fbAccessToken` (the Facebook service's token for that id) goes as the last key.
    void LoginPlayerFacebook(const QString& name, const QString& emailMobile, const QString& fbPlayerId,
                             const QString& fbAccessToken, Reply<LoginResponse> onAnswer);
    void GetMobileOTP(const QString& playerId, const QString& mobile, Reply<PlayerProfileResponse> onAnswer);
    void VerifyOTP(const QString& playerId, const QString& otp, Reply<PlayerProfileResponse> onAnswer);
    void ForgotPassword(const QString& emailMobile, Reply<ForgotPasswordResponse> onAnswer);
    void RecoverAccount(const QString& playerId, const QString& otp, const QString& password, PlainReply onAnswer);
    void LogOut(PlainReply onAnswer);
    void PlayerProfile(Reply<PlayerProfileResponse> onAnswer);
    void GetPlayerProfile(const QString& playerId, Reply<GetPlayerProfileResponse> onAnswer);
    // A null picture sends no `profilePicture`; a picture goes as PNG in standard Base64.
    void UpdateProfilePicture(ProfilePictureType type, qint32 avatarId, const QImage& picture,
                              Reply<UpdateProfilePictureResponse> onAnswer);

    // --- Lobby and table choice ----------------------------------------------------------------
    void LobbyAction(const QString& type, Reply<LobbyActionResponse> onAnswer);
    void GetNoLimitBoot(Reply<NoLimitBootResponse> onAnswer);
    void GetPrivateTableBoot(Reply<GetPrivateTableBootResponse> onAnswer);
    void GetPlayOnData(Reply<GetPlayOnDataResponse> onAnswer);
    void GetPlayOnTableList(const QString& gameTypeName, const QString& bootChoice, const QString& gameMode,
                            Reply<GetPlayOnTableListResponse> onAnswer);

    // --- Social --------------------------------------------------------------------------------
    // The answer's record decides the search: a buddy list searches everyone (`onlyMyBuddy`
    // false), one buddy searches the own buddies (`onlyMyBuddy` true).
    void SearchBuddy(const QString& searchData, Reply<GetBuddyListResponse> onAnswer);
    void SearchBuddy(const QString& searchData, Reply<BuddyListObject> onAnswer);
    void BuddyAction(const QString& action, const QString& buddyId, PlainReply onAnswer);
    void InviteBuddy(const QString& toInvite, PlainReply onAnswer);
    // Sends nothing when no player is given.
    void GamePlayInvitation(const QStringList& playerIds, PlainReply onAnswer);
    void FbBuddy(const QStringList& fbAppIds, PlainReply onAnswer);
    void GetLiveCounter(Reply<PlayerNotificationCounterResponse> onAnswer);
    void GetPlayerNotifications(Reply<PlayerNotificationsListResponse> onAnswer);
    void PlayerNotificationsAction(const QString& notificationId, const QString& action,
                                   Reply<PlayerNotificationsListResponse> onAnswer);
    void RemoveNotification(const QString& notificationId, Reply<PlayerNotificationsListResponse> onAnswer = {});
    void GetBuddiesList(const QString& status, Reply<GetBuddyListResponse> onAnswer);
    void SendChips(const QString& toPlayerId, qint64 chips, PlainReply onAnswer);
    void GetPersonalMessage(const QString& toPlayerId, Reply<GetPersonalMessageResponse> onAnswer);
    void SendPersonalMessage(const QString& toPlayerId, const QString& message, PlainReply onAnswer);
    void ReportPlayer(const QString& playerId, const QString& reportType, const QString& reportMessage,
                      PlainReply onAnswer);
    void GetLeaderboardList(const QString& type, Reply<LeaderboardListResponse> onAnswer);
    void GetweeklyContestList(const QString& week, Reply<WeeklyContestLeaderboardResponse> onAnswer);

    // --- Store, rewards and support ------------------------------------------------------------
    void InAppPurchase(qint64 chips, qint64 diamonds, const QString& isPurchaseType, const QString& purchaseReceipt,
                       Reply<InAppPurchaseResponse> onAnswer);
    void GetSpecialOffers(Reply<GetSpecialOfferResult> onAnswer);
    void GetDailyBonus(Reply<GetDailyBonusResponse> onAnswer);
    void AddDailyBonus(Reply<AddDailyBonusResponse> onAnswer);
    void Feedback(qint32 rating, const QString& message, PlainReply onAnswer);
    // A null attachment sends `attachment` as the empty string.
    void AddSupport(const QString& message, const QImage& attachment, PlainReply onAnswer);
    void GetSupportList(Reply<AdminChatHistoryResponse> onAnswer);

    // --- Table (game namespace) ----------------------------------------------------------------
    void JoinRoom(Reply<JoinRoomResponse> onAnswer);
    void JoinRoom(const QString& roomId, Reply<JoinRoomResponse> onAnswer);
    void JoinRoom(const QString& gameTypeName, bool isBlind, Reply<JoinRoomResponse> onAnswer);
    void JoinRoom(qint64 bootAmount, Reply<JoinRoomResponse> onAnswer);
    void JoinRoom(const TableList& room, const QString& gameTypeName, Reply<JoinRoomResponse> onAnswer);
    void CreatePrivateRoom(double bootAmount, const QString& gameType, qint32 maxPlayers, bool isLimitGame,
                           const QString& speed, bool blind, Reply<JoinRoomResponse> onAnswer);
    void ReconnectGame(PlainReply onAnswer);
    void ReconnectGame(const QString& roomId, Reply<JoinRoomResponse> onAnswer);
    void ResubscribeRoom();
    void ManualJoinRoom(qint32 seatIndex, PlainReply onAnswer);
    void LeaveTable(PlainReply onAnswer);
    void StandUp(PlainReply onAnswer);
    void StandUpInNextRound(PlainReply onAnswer);
    void SeeCard(Reply<SeeCardEventResponse> onAnswer);
    void PlayerActionChaal(qint64 chaalAmount, bool hasRaised, PlainReply onAnswer);
    void PlayerActionPack(PlainReply onAnswer);
    void PlayerActionSideShow(qint64 sideShowAmount, PlainReply onAnswer);
    void PlayerActionShow(qint64 showAmount, PlainReply onAnswer);
    void SideShowResponse(const QString& toPlayerId, const QString& formPlayerId, bool responce);
    void PlayerDefaultAction(const QString& defaultAction, bool isPermanent, PlainReply onAnswer);
    // The `tip` key is sent only for an amount above 0.
    void TipToDealer(qint64 tip, PlainReply onAnswer);
    void ChangeDealer(double dealerAmount, qint32 dealerPic, PlainReply onAnswer);
    void GiftSend(double giftAmount, qint32 giftId, const QString& toPlayerId, PlainReply onAnswer);
    void GiftSendToAll(qint32 giftId, double giftAmount, PlainReply onAnswer);
    void SendGroupChat(const QString& message, PlainReply onAnswer);
    void SendPrivateChat(const QString& toPlayerId, const QString& message, PlainReply onAnswer);

    // --- Mini games ----------------------------------------------------------------------------
    void HighLowGame(Reply<HighLowGameResponse> onAnswer);
    void JoinHighLowGame(qint64 betAmount, Reply<JoinHighLowGameResponse> onAnswer);
    void HighLowGameWinner(qint64 betAmount, Reply<HighLowGameWinnerResponse> onAnswer);
    void ScratchCardGame(qint32 scratchCardCount, Reply<ScratchCardGameResponse> onAnswer);
    void JoinScratchCardGame(qint32 daimonds, Reply<JoinScratchCardGameResponse> onAnswer);
    void ScratchCardWinner(qint32 daimonds, qint32 scratchCardCount, qint64 amount,
                           Reply<ScratchCardWinnerResponse> onAnswer);
    void LuckyDrawGame(Reply<LuckyDrawGameResponse> onAnswer);
    void LuckyDrawMyCards(Reply<LuckyDrawMyCardResponse> onAnswer);
    void JoinLuckyDrawGame(const QString& card, Reply<JoinLuckyDrawGameResponse> onAnswer);
    void LuckyDrawWinner(Reply<LuckyDrawWinnerResponse> onAnswer);

    // --- HTTP ----------------------------------------------------------------------------------
    // Both answer on the UI thread; a failed request or a body that is not a JSON object gives
    // no record.
    void GetIPAPI(std::function<void(const std::optional<IpAPICallResponse>&)> callback);
    void PreCheckAPI(std::function<void(const std::optional<PreCheckAPICallResponse>&)> callback);
    QNetworkAccessManager* Network() const { return m_network; }

    // The URL-encoded form of the pre-check, fields in order: ip, ip, version.
    static QByteArray PreCheckForm(const QString& ip, const QString& version);
    // The debug-log text of a payload or an answer: passwords and session tokens are replaced.
    static QString LogText(const Json& json);

signals:
    // The connection came back while the table screen is shown: the table re-joins its table.
    void reconnectGameRequested();
    void connectedChanged(bool connected);

private:
    void ConnectSocket();
    void OnConnect();
    void OnConnecting();
    void OnDisconnect();
    void OnReconnect();
    void OnReconnecting();
    void OnReconnectAttempt();
    void OnReconnectFailed();
    void OnError();
    void UpdatePlayerSocketResponse(const PlainEventResponse& answer);
    void ReconnectCommonResponse(const PlainEventResponse& answer);
    void SetConnected(bool connected);

    // Logs and emits one request asking for an acknowledgement; `onMessage` gets the decoded last
    // element of the answer.
    void Emit(NamespaceSocket* socket, const QString& event, const Json& payload,
              std::function<void(const Json& message)> onMessage);
    template <typename T>
    void Send(NamespaceSocket* socket, const QString& event, const Json& payload, Reply<T> onAnswer)
    {
        Emit(socket, event, payload, [onAnswer = std::move(onAnswer)](const Json& message) {
            if (onAnswer)
                onAnswer(FromJson<EventResponse<T>>(message));
        });
    }
    void KeepSessionToken(const QString& event, const Json& message);
    void SetSessionToken(const QString& token);
    void Log(const QString& line) const;

    // The payload's location keys (ip, longitude, latitude, city, region), in that order.
    static void PutLocation(Json& payload);
    static QString OwnPlayerId();
    static QString CurrentRoomId();
    static QString PngBase64(const QImage& picture);

    Config m_config;
    std::unique_ptr<SocketConnection> m_socketManager;
    NamespaceSocket* m_defaultSocket = nullptr;
    NamespaceSocket* m_teenPattiSocket = nullptr;
    NamespaceSocket* m_miniGameHighLow = nullptr;
    NamespaceSocket* m_miniScratchCard = nullptr;
    NamespaceSocket* m_miniGameLuckyCard = nullptr;
    bool m_isConnected = false;
    bool m_failedDialogShown = false;
    QString m_imeiNum;
    QString m_sessionToken;
    quint64 m_generation = 0;
    QNetworkAccessManager* m_network = nullptr;
};
