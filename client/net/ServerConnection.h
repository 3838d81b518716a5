#pragma once

#include "core/json/JsonWriter.h"
#include "net/Addresses.h"
#include "net/EventResponse.h"
#include "net/PendingAnswer.h"
#include "net/RequestContext.h"
#include "net/socketio/NamespaceSocket.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// The one Socket.IO connection to the game server: its fixed namespaces and the game namespace of
// the current table, its generation, the session token in the handshake and the reconnection
// cycle. It sends requests and dispatches pushed events; it shows nothing and knows no panel:
// what the player sees of its life follows its signals.
class ServerConnection : public QObject
{
    Q_OBJECT
public:
    // Makes the connection for a base address; the default makes the Socket.IO client's.
    using ConnectionFactory = std::function<std::unique_ptr<SocketConnection>(const QString& baseUrl)>;

    ServerConnection(Server server, ConnectionFactory factory, QObject* parent = nullptr);
    ~ServerConnection() override;

    // --- Connection ----------------------------------------------------------------------------
    // Makes a new connection to the server that `server` selects (closing the one there is).
    void OnConnectSocket();
    // Points teenPattiSocket at the game namespace "/" + name (a bare name sent by the server).
    void SetGameSocket(const QString& name);
    // Reads the phone's IMEI into imeiNum; platforms without telephony leave it empty.
    void GetIMEINumber();
    // Disconnects the root namespace and closes the connection (also when the app quits).
    void CloseConnection();
    // After a failed cycle: leaves the root namespace and opens the connection again, with a
    // fresh count of attempts.
    void Reconnect();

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

    // What the requests carry of the session and the device; the session keeps it up to date.
    RequestContext& requestContext() { return m_context; }
    const RequestContext& requestContext() const { return m_context; }

    // --- Requests ------------------------------------------------------------------------------
    // Logs the request and emits it on `socket`, asking for an acknowledgement whose envelope,
    // read for a result of type T, settles the answer. Without a socket nothing is sent and the
    // answer never settles.
    template <typename T>
    PendingAnswer<T> Send(NamespaceSocket* socket, const QString& event, const JsonPayload& payload)
    {
        PendingAnswer<T> answer;
        Emit(socket, event, payload,
             [answer](const JsonValue& message) { answer.Settle(FromJson<EventResponse<T>>(message)); });
        return answer;
    }
    void Log(const QString& line) const;
    // The debug-log text of a payload or an answer: passwords and session tokens are replaced.
    static QString LogText(const JsonValue& json);

    // --- Pushed events -------------------------------------------------------------------------
    using SubscriberId = quint64;
    using Subscriber = std::function<void(const JsonValue& message)>;
    // Hands every `event` of `socket` to `subscriber` with the event's message (the last element
    // of its arguments), after the subscribers added before it. The event is written to the debug
    // log once, however many subscribers hear it, and one whose message is not JSON is dropped.
    // A table subscriber hears only events of the current table (RequestContext::IsCurrentRoom
    // of the message's `roomId`); an event it misses for that is logged once too. Returns 0, and
    // adds nothing, without a socket.
    SubscriberId Subscribe(NamespaceSocket* socket, const QString& event, Subscriber subscriber, bool tableOnly);
    // Removes a subscriber; one of a connection closed since is gone already.
    void Unsubscribe(SubscriberId id);
    // How many subscribers hear `event` of `socket`.
    int SubscriberCount(const NamespaceSocket* socket, const QString& event) const;

signals:
    void connectedChanged(bool connected);
    // The root namespace connected (first time or again).
    void connected();
    // The connection was lost and is being tried again.
    void reconnecting();
    // Every reconnection attempt of a cycle failed; Reconnect() starts a new cycle.
    void failed();

protected:
    void ConnectSocket();

private:
    void OnConnect();
    void OnConnecting();
    void OnDisconnect();
    void OnReconnect();
    void OnReconnecting();
    void OnReconnectAttempt();
    void OnReconnectFailed();
    void OnError();
    void SetConnected(bool connected);
    void DropRoutes();

    void Emit(NamespaceSocket* socket, const QString& event, const JsonPayload& payload,
              std::function<void(const JsonValue& message)> onMessage);
    void KeepSessionToken(const QString& event, const JsonValue& message);
    void SetSessionToken(const QString& token);

    // The subscribers of one event of one namespace socket, behind one socket handler.
    struct RouteEntry
    {
        SubscriberId id = 0;
        Subscriber subscriber;
        bool tableOnly = false;
    };
    struct Route
    {
        NamespaceSocket* socket = nullptr;
        NamespaceSocket::HandlerId handler = 0;
        std::vector<RouteEntry> entries;
    };
    using RouteKey = std::pair<const NamespaceSocket*, QString>;
    void Dispatch(const RouteKey& key, const JsonArguments& args);

    ConnectionFactory m_factory;
    std::unique_ptr<SocketConnection> m_socketManager;
    NamespaceSocket* m_defaultSocket = nullptr;
    NamespaceSocket* m_teenPattiSocket = nullptr;
    NamespaceSocket* m_miniGameHighLow = nullptr;
    NamespaceSocket* m_miniScratchCard = nullptr;
    NamespaceSocket* m_miniGameLuckyCard = nullptr;
    bool m_isConnected = false;
    QString m_imeiNum;
    QString m_sessionToken;
    quint64 m_generation = 0;
    RequestContext m_context;
    std::map<RouteKey, Route> m_routes;
    std::map<SubscriberId, RouteKey> m_subscribers;
    SubscriberId m_lastSubscriber = 0;
};
