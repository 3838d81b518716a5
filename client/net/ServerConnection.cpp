#include "net/ServerConnection.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/LogRedaction.h"
#include "net/socketio/SocketIoConnection.h"

#include <QCoreApplication>
#include <QUrl>

using Constants::Events;

namespace {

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

// The `roomId` of a pushed record; empty when it has none.
QString RoomIdOf(const JsonValue& message)
{
    const std::optional<JsonValue> roomId = message.Find("roomId");
    return roomId ? roomId->Text() : QString();
}

// The auth object of a session token.
std::string TokenAuth(const QString& token)
{
    JsonPayload auth;
    auth["token"] = token;
    return auth.Text();
}

void EventLog(const QString& line)
{
    DebugLog::Write(QStringLiteral("[Event] ") + line);
}

} // namespace

ServerConnection::ServerConnection(Server server, ConnectionFactory factory, QObject* parent)
    : QObject(parent)
    , server(server)
    , m_factory(factory ? std::move(factory) : ConnectionFactory(MakeSocketIoConnection))
{
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ServerConnection::CloseConnection);
}

ServerConnection::~ServerConnection()
{
    CloseConnection();
}

// --- Connection ------------------------------------------------------------------------------

void ServerConnection::OnConnectSocket()
{
    ConnectSocket();
}

void ServerConnection::ConnectSocket()
{
    if (m_socketManager)
        CloseConnection();
    const QString baseUrl = Constants::ServerDetail::BaseURL(server);
    Log(QStringLiteral("ConnectSocket  : ") + baseUrl + QStringLiteral("/socket.io/"));
    m_socketManager = m_factory(baseUrl);
    ++m_generation;
    if (!m_socketManager) {
        Log(QStringLiteral("ConnectSocket: no connection could be made"));
        return;
    }
    if (!m_sessionToken.isEmpty())
        m_socketManager->SetAuth(TokenAuth(m_sessionToken));
    m_defaultSocket = m_socketManager->Socket(QStringLiteral("/"));
    m_miniGameHighLow = m_socketManager->Socket(QStringLiteral("/hi_low"));
    m_miniGameLuckyCard = m_socketManager->Socket(QStringLiteral("/lucky_draw"));
    m_miniScratchCard = m_socketManager->Socket(QStringLiteral("/scratch_card"));

    NamespaceSocket* root = m_defaultSocket;
    root->On(Events::Connect, [this](const JsonArguments&) { OnConnect(); });
    root->On(Events::Connecting, [this](const JsonArguments&) { OnConnecting(); });
    root->On(Events::Disconnect, [this](const JsonArguments&) { OnDisconnect(); });
    root->On(Events::Reconnect, [this](const JsonArguments&) { OnReconnect(); });
    root->On(Events::Reconnecting, [this](const JsonArguments&) { OnReconnecting(); });
    root->On(Events::ReconnectAttempt, [this](const JsonArguments&) { OnReconnectAttempt(); });
    root->On(Events::ReconnectFailed, [this](const JsonArguments&) { OnReconnectFailed(); });
    root->On(Events::Error, [this](const JsonArguments&) { OnError(); });
}

void ServerConnection::CloseConnection()
{
    if (!m_socketManager)
        return;
    if (m_defaultSocket)
        m_defaultSocket->Disconnect();
    m_socketManager->Close();
    DropRoutes();
    m_socketManager.reset();
    ++m_generation;
    m_defaultSocket = m_teenPattiSocket = m_miniGameHighLow = m_miniScratchCard = m_miniGameLuckyCard = nullptr;
    SetConnected(false);
    Log(QStringLiteral("Socket connection closed"));
}

void ServerConnection::Reconnect()
{
    if (!m_socketManager)
        return;
    Log(QStringLiteral("Re-connect"));
    m_defaultSocket->Disconnect();
    m_socketManager->Open();
}

void ServerConnection::SetGameSocket(const QString& name)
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

void ServerConnection::GetIMEINumber()
{
    // Desktop platforms have no telephony service: the IMEI stays empty.
    Log(QStringLiteral("GetIMEINumber: no telephony service on this platform"));
}

void ServerConnection::SetConnected(bool connected)
{
    if (m_isConnected == connected)
        return;
    m_isConnected = connected;
    emit connectedChanged(connected);
}

void ServerConnection::OnConnect()
{
    Log(QStringLiteral("OnConnect"));
    SetConnected(true);
    emit connected();
}

void ServerConnection::OnConnecting()
{
    Log(QStringLiteral("OnConnecting"));
}

void ServerConnection::OnDisconnect()
{
    Log(QStringLiteral("OnDisconnect"));
    SetConnected(false);
}

void ServerConnection::OnReconnect()
{
    Log(QStringLiteral("OnReconnect"));
    SetConnected(true);
}

void ServerConnection::OnReconnecting()
{
    Log(QStringLiteral("OnReconnecting"));
    emit reconnecting();
}

// The Socket.IO client counts and spaces the attempts itself; an attempt or an error changes
// nothing.
void ServerConnection::OnReconnectAttempt()
{ }

void ServerConnection::OnError()
{ }

void ServerConnection::OnReconnectFailed()
{
    Log(QStringLiteral("OnReconnectFailed"));
    emit failed();
}

// --- Requests --------------------------------------------------------------------------------

void ServerConnection::Log(const QString& line) const
{
    if (DebugLog::Enabled())
        DebugLog::Write(QStringLiteral("[APIManager] ") + line);
}

QString ServerConnection::LogText(const JsonValue& json)
{
    return LogRedaction::Of(json);
}

void ServerConnection::Emit(NamespaceSocket* socket, const QString& event, const JsonPayload& payload,
                            std::function<void(const JsonValue& message)> onMessage)
{
    const bool logged = !IsQuiet(event);
    if (logged && DebugLog::Enabled())
        Log(event + QStringLiteral("  : ") + LogRedaction::Of(payload));
    if (!socket) {
        Log(event + QStringLiteral(" not sent: its namespace is not open"));
        return;
    }
    const quint64 generation = m_generation;
    socket->Emit(event, payload.Text(),
                 [this, event, logged, generation, onMessage = std::move(onMessage)](const JsonArguments& args) {
                     if (generation != m_generation)
                         return;
                     const Ack::LastElement message(args);
                     if (!message) {
                         Log(QStringLiteral("Response of ") + event + QStringLiteral(" dropped: not JSON"));
                         return;
                     }
                     if (logged && DebugLog::Enabled())
                         Log(QStringLiteral("Response of ") + event + QStringLiteral("  : ") + LogText(*message));
                     KeepSessionToken(event, *message);
                     onMessage(*message);
                 });
}

void ServerConnection::KeepSessionToken(const QString& event, const JsonValue& message)
{
    const std::optional<JsonValue> status = message.Find("status");
    if (!status || status->String() != "success")
        return;
    if (event == Events::LogOut) {
        SetSessionToken(QString());
        return;
    }
    if (event != Events::LoginPlayer && event != Events::RegisterPlayer)
        return;
    const std::optional<JsonValue> result = message.Find("result");
    const std::optional<JsonValue> token = result ? result->Find("sessionToken") : std::nullopt;
    if (token && !token->String().empty())
        SetSessionToken(token->Text());
}

void ServerConnection::SetSessionToken(const QString& token)
{
    if (token == m_sessionToken)
        return;
    m_sessionToken = token;
    if (m_socketManager)
        m_socketManager->SetAuth(token.isEmpty() ? std::string() : TokenAuth(token));
}

// --- Pushed events ---------------------------------------------------------------------------

ServerConnection::SubscriberId ServerConnection::Subscribe(NamespaceSocket* socket, const QString& event,
                                                           Subscriber subscriber, bool tableOnly)
{
    if (!socket || !m_socketManager) {
        EventLog(event + QStringLiteral(" not registered: no socket"));
        return 0;
    }
    const RouteKey key{socket, event};
    Route& route = m_routes[key];
    if (route.entries.empty()) {
        route.socket = socket;
        route.handler = socket->On(event, [this, key](const JsonArguments& args) { Dispatch(key, args); });
    }
    const SubscriberId id = ++m_lastSubscriber;
    route.entries.push_back(RouteEntry{id, std::move(subscriber), tableOnly});
    m_subscribers.emplace(id, key);
    return id;
}

void ServerConnection::Unsubscribe(SubscriberId id)
{
    const auto found = m_subscribers.find(id);
    if (found == m_subscribers.end())
        return;
    const auto route = m_routes.find(found->second);
    m_subscribers.erase(found);
    if (route == m_routes.end())
        return;
    std::erase_if(route->second.entries, [id](const RouteEntry& entry) { return entry.id == id; });
    if (route->second.entries.empty()) {
        route->second.socket->Off(route->second.handler);
        m_routes.erase(route);
    }
}

int ServerConnection::SubscriberCount(const NamespaceSocket* socket, const QString& event) const
{
    const auto route = m_routes.find(RouteKey{socket, event});
    return route == m_routes.end() ? 0 : static_cast<int>(route->second.entries.size());
}

void ServerConnection::DropRoutes()
{
    m_routes.clear();
    m_subscribers.clear();
}

void ServerConnection::Dispatch(const RouteKey& key, const JsonArguments& args)
{
    const QString& event = key.second;
    const Ack::LastElement message(args);
    if (!message) {
        EventLog(event + QStringLiteral(" dropped: not JSON"));
        return;
    }
    if (DebugLog::Enabled())
        EventLog(event + QStringLiteral("  : ") + LogText(*message));
    const auto route = m_routes.find(key);
    if (route == m_routes.end())
        return;
    // A subscriber may add or remove subscribers, or close the connection.
    const std::vector<RouteEntry> entries = route->second.entries;
    const quint64 generation = m_generation;
    bool dropLogged = false;
    for (const RouteEntry& entry : entries) {
        if (generation != m_generation)
            return;
        if (!m_subscribers.contains(entry.id))
            continue;
        if (entry.tableOnly) {
            const QString roomId = RoomIdOf(*message);
            if (!m_context.IsCurrentRoom(roomId)) {
                if (!dropLogged)
                    EventLog(event + QStringLiteral(" dropped: room ") + roomId +
                             QStringLiteral(" is not the current table"));
                dropLogged = true;
                continue;
            }
        }
        entry.subscriber(*message);
    }
}
