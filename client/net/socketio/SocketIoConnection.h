#pragma once

#include "net/socketio/NamespaceSocket.h"
#include "net/socketio/SocketIoPacket.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWebSocket;
class SocketIoConnection;

struct SocketIoOptions
{
    // The server's base address ("http://host:port"); "http"/"https" become "ws"/"wss".
    QUrl baseUrl;
    QString path = QStringLiteral("/socket.io/");
    bool autoConnect = true; // opens on the next turn of the event loop after construction
    bool reconnection = true;
    int reconnectionAttempts = 10;
    int reconnectionDelayMs = 1000;
    // Each delay is reconnectionDelayMs * (1 +/- up to this factor); kept within [0, 0.5].
    double randomizationFactor = 0.5;
    // How long one attempt may take from opening the WebSocket to the Engine.IO handshake.
    int connectTimeoutMs = 20000;
    qint64 maxIncomingMessageBytes = 16 * 1024 * 1024;
    // Receives the connection's diagnostics (dropped frames, lost connections). Never given
    // frame contents or the auth object.
    std::function<void(const QString&)> logger;
};

// One namespace of a SocketIoConnection. Created and owned by the connection.
class SocketIoNamespace final : public NamespaceSocket
{
public:
    SocketIoNamespace(SocketIoConnection& connection, const QString& nsp);

    QString Namespace() const override { return m_nsp; }
    bool IsConnected() const override { return m_connected; }
    HandlerId On(const QString& event, EventHandler handler) override;
    void Off(const QString& event) override;
    void Off(HandlerId id) override;
    void Emit(const QString& event, std::string_view arguments, AckHandler ack = {}) override;
    void Connect() override;
    void Disconnect() override;

private:
    friend class SocketIoConnection;

    struct Handler
    {
        HandlerId id;
        QString event;
        std::shared_ptr<EventHandler> fn;
    };
    struct PendingAck
    {
        AckHandler fn;
        bool sent = false;
    };

    // Runs the handlers of `event`; false when a handler destroyed the connection.
    bool Fire(const QString& event, const JsonArguments& args = {});
    void SendConnect();
    void OnConnected();
    void OnLost();
    void FlushBuffer();
    void DropSentAcks();

    SocketIoConnection& m_connection;
    const QString m_nsp;
    bool m_wanted = true; // joins whenever the connection is open
    bool m_connectSent = false; // CONNECT sent, answer pending
    bool m_connected = false;
    quint64 m_nextAckId = 0;
    std::vector<Handler> m_handlers;
    std::map<quint64, PendingAck> m_acks;
    std::vector<QByteArray> m_buffer; // encoded packets waiting for the namespace's CONNECT
};

// The Engine.IO v4 / Socket.IO v5 client over one QWebSocket. Lives on, and calls back on, the
// thread that created it.
//
// Life of the root namespace's reserved events: "connecting" when Open() starts an attempt;
// "disconnect" when a connected namespace loses the connection; after a loss, every retry
// reports "reconnect_attempt" and "reconnecting" (argument: the attempt number) once its delay
// has passed; a retry that reaches the server reports "reconnect" (argument: the attempts used)
// before the namespaces' "connect"; a failed attempt reports "error" (argument: the reason);
// once the attempts are used up, "reconnect_failed" is reported once and nothing more happens
// until Open(). A namespace refused by the server reports "connect_error" and stays out until
// its Connect(); one the server disconnects reports "disconnect" ("io server disconnect") and
// stays out likewise. Open() always joins the root namespace, also after its Disconnect().
class SocketIoConnection final : public QObject, public SocketConnection
{
    Q_OBJECT
public:
    explicit SocketIoConnection(SocketIoOptions options, QObject* parent = nullptr);
    ~SocketIoConnection() override;

    NamespaceSocket* Socket(const QString& nsp) override;
    void Open() override;
    void Close() override;
    void SetAuth(const std::string& auth) override;

    // The delay before a retry, for a uniform random number in [0, 1); always at least 1 ms.
    static int ReconnectDelayMs(const SocketIoOptions& options, double random01);
    // The WebSocket address of the Engine.IO endpoint.
    static QUrl EndpointUrl(const SocketIoOptions& options);

private:
    friend class SocketIoNamespace;
    enum class State { Closed, Opening, Open, Waiting };
    struct WebSocketDeleter
    {
        void operator()(QWebSocket* socket) const;
    };

    void Log(const QString& line) const;
    void StartAttempt();
    void OnFrame(const QString& frame);
    void OnHandshake(const QByteArray& data);
    void OnSocketIoPacket(const QByteArray& data);
    void OnTransportLost(const QString& reason);
    void ScheduleReconnect();
    void OnReconnectTimer();
    void SendPacket(const SocketIo::Packet& packet);
    void SendEncoded(const QByteArray& packet);
    bool IsOpen() const { return m_state == State::Open; }
    SocketIoNamespace* Root() const { return m_sockets.front().get(); }
    SocketIoNamespace* Find(const QString& nsp) const;
    NamespaceSocket::HandlerId NextHandlerId() { return ++m_lastHandlerId; }

    SocketIoOptions m_options;
    std::string m_auth; // JSON text of an object, or empty
    State m_state = State::Closed;
    bool m_closedByUser = false;
    bool m_reconnecting = false; // a lost connection is being retried
    int m_attempts = 0; // retries made in the current cycle
    qint64 m_maxPayload = 0; // the largest frame the server accepts; 0: not announced
    NamespaceSocket::HandlerId m_lastHandlerId = 0;
    std::unique_ptr<QWebSocket, WebSocketDeleter> m_webSocket;
    QTimer m_pingTimer; // the server's pingInterval + pingTimeout without a ping
    QTimer m_connectTimer; // an attempt taking too long
    QTimer m_reconnectTimer; // the delay before a retry
    std::vector<std::unique_ptr<SocketIoNamespace>> m_sockets;
};
