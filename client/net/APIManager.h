#pragma once

#include "core/SingleInstance.h"
#include "net/AccountRequests.h"
#include "net/Addresses.h"
#include "net/LobbyRequests.h"
#include "net/MiniGameRequests.h"
#include "net/ServerConnection.h"
#include "net/SessionRecords.h"
#include "net/SocialRequests.h"
#include "net/StoreRequests.h"
#include "net/TableRequests.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// The client's one connection to the game server (ServerConnection) with its request sets, one
// per part of the game, and the two HTTP calls of start-up. Each request returns its pending
// answer.
class APIManager : public ServerConnection, public SingleInstance<APIManager>
{
    Q_OBJECT
public:
    struct Config
    {
        // A staging build connects only once a server has been picked (OnConnectSocket).
        bool isStagingBuild = false;
        Server server = Server::Live;
        ConnectionFactory connectionFactory;
        // The push-messaging token, sent with the logins.
        std::function<QString()> pushToken;
    };

    explicit APIManager(Config config, QObject* parent = nullptr);
    ~APIManager() override;

    AccountRequests& account() { return m_account; }
    LobbyRequests& lobby() { return m_lobby; }
    TableRequests& table() { return m_table; }
    MiniGameRequests& miniGames() { return m_miniGames; }
    SocialRequests& social() { return m_social; }
    StoreRequests& store() { return m_store; }

    // --- HTTP ----------------------------------------------------------------------------------
    // Both answer on the UI thread; a failed request or a body that is not a JSON object gives
    // no record.
    void GetIPAPI(std::function<void(const std::optional<IpAPICallResponse>&)> callback);
    void PreCheckAPI(std::function<void(const std::optional<PreCheckAPICallResponse>&)> callback);
    QNetworkAccessManager* Network() const { return m_network; }

    // The URL-encoded form of the pre-check, fields in order: ip, ip, version.
    static QByteArray PreCheckForm(const QString& ip, const QString& version);

signals:
    // The server answered the socket's registration ("UpdatePlayerSocket") after a connect: a
    // table screen that is shown re-joins its table.
    void reconnectGameRequested();
    // The server answered "ReconnectCommon" after a connect: the wait for the connection is over.
    void registrationRenewed();

private:
    AccountRequests m_account;
    LobbyRequests m_lobby;
    TableRequests m_table;
    MiniGameRequests m_miniGames;
    SocialRequests m_social;
    StoreRequests m_store;
    QNetworkAccessManager* m_network = nullptr;
};
