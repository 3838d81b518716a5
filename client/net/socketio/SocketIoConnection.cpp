/*
 * Runs a Socket.IO client over one QWebSocket shared by several namespaces. Incoming text passes
 * from OnFrame, which deals with handshake and pings, to OnSocketIoPacket, which fires the
 * handlers or the acknowledgement of the namespace concerned. Outgoing events go from Emit to
 * SendEncoded, or wait in a buffer until their namespace is connected. The state moves between
 * Closed, Opening, Open and Waiting; a lost transport and a failed attempt both end in
 * OnTransportLost, which informs the namespaces and plans a retry. Handlers may close, reopen or
 * destroy the connection, so code that continues after firing them checks first.
 */
#include "net/socketio/SocketIoConnection.h"

#include "core/json/JsonWriter.h"

#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QWebSocket>

#include <algorithm>
#include <cmath>
#include <limits>

using SocketIo::EnginePacketType;
using SocketIo::Packet;
using SocketIo::PacketType;

namespace {

// Also works as a marker: Close() passes it to OnTransportLost, which compares against it to leave
// out the "error" event.
const QString kIoClientDisconnect = QStringLiteral("io client disconnect");
const QString kIoServerDisconnect = QStringLiteral("io server disconnect");

// Event names that only the client itself reports; the server cannot send them.
bool IsReservedEvent(const QString& event)
{
    static const QStringList reserved = {
        QStringLiteral("connect"),          QStringLiteral("connecting"),   QStringLiteral("disconnect"),
        QStringLiteral("reconnect"),        QStringLiteral("reconnecting"), QStringLiteral("reconnect_attempt"),
        QStringLiteral("reconnect_failed"), QStringLiteral("error"),        QStringLiteral("connect_error"),
    };
    return reserved.contains(event);
}

// Gives each namespace one spelling for Find to compare: "chat" becomes "/chat", "/chat" stays,
// and an empty name becomes "/", the root.
QString NormaliseNamespace(const QString& nsp)
{
    return nsp.startsWith(QLatin1Char('/')) ? nsp : QLatin1Char('/') + nsp;
}

// The arguments of an event the client reports itself: one text, one number or one object.
JsonArguments ArgumentsOf(const QString& text)
{
    // Written as JSON and parsed back, so handlers get the client's own events in the same form as
    // those read from a frame. The number 3, for instance, travels as [3].
    JsonWriter writer;
    writer.BeginArray().String(text).EndArray();
    return JsonArguments::Parse(writer.Text());
}

JsonArguments ArgumentsOf(int number)
{
    JsonWriter writer;
    writer.BeginArray().Int(number).EndArray();
    return JsonArguments::Parse(writer.Text());
}

JsonArguments ArgumentsOf(const JsonValue& value)
{
    JsonWriter writer;
    writer.BeginArray().Value(value).EndArray();
    return JsonArguments::Parse(writer.Text());
}

} // namespace

// --- SocketIoNamespace -----------------------------------------------------------------------

SocketIoNamespace::SocketIoNamespace(SocketIoConnection& connection, const QString& nsp)
    : m_connection(connection)
    , m_nsp(nsp)
{ }

NamespaceSocket::HandlerId SocketIoNamespace::On(const QString& event, EventHandler handler)
{
    const HandlerId id = m_connection.NextHandlerId();
    // The function sits in a shared_ptr so that the copies Fire makes keep it alive, even when a
    // handler removes itself while it runs.
    m_handlers.push_back({id, event, std::make_shared<EventHandler>(std::move(handler))});
    return id;
}

void SocketIoNamespace::Off(const QString& event)
{
    std::erase_if(m_handlers, [&](const Handler& h) { return h.event == event; });
}

void SocketIoNamespace::Off(HandlerId id)
{
    std::erase_if(m_handlers, [&](const Handler& h) { return h.id == id; });
}

void SocketIoNamespace::Emit(const QString& event, std::string_view arguments, AckHandler ack)
{
    std::optional<quint64> id;
    // Without a handler no id is written, so no acknowledgement is asked for. The second member of
    // PendingAck records whether the packet is really out: it is false for a buffered emit, which
    // lets the entry outlive a lost connection.
    if (ack) {
        id = m_nextAckId++;
        m_acks[*id] = PendingAck{std::move(ack), m_connected};
    }
    // Encoded at once even if it has to wait, so the text behind `arguments` need not outlive this
    // call.
    QByteArray packet = SocketIo::EncodeEvent(m_nsp, id, event, arguments);
    if (m_connected)
        m_connection.SendEncoded(packet);
    else
        m_buffer.push_back(std::move(packet));
}

void SocketIoNamespace::Connect()
{
    m_wanted = true;
    // When the transport is not open, only the wish in `m_wanted` is kept, and OnHandshake sends
    // the CONNECT later.
    if (m_connection.IsOpen() && !m_connected && !m_connectSent)
        SendConnect();
}

void SocketIoNamespace::Disconnect()
{
    // Cleared ahead of the early return, so that a namespace not yet connected is not joined at
    // the next handshake.
    m_wanted = false;
    // A pending CONNECT is left to its answer, which is then declined: the server closes the
    // whole connection for a DISCONNECT that overtakes it.
    if (!m_connected)
        return;
    Packet packet;
    packet.type = PacketType::Disconnect;
    packet.nsp = m_nsp;
    m_connection.SendPacket(packet);
    // The state is settled before the event fires, so a "disconnect" handler can call Connect()
    // and have a new CONNECT sent.
    m_connected = false;
    DropSentAcks();
    Fire(QStringLiteral("disconnect"), ArgumentsOf(kIoClientDisconnect));
}

// Returns false when a handler has destroyed the connection, and this namespace with it; the
// caller must then return without touching any member. With no matching handler the result is
// true.
bool SocketIoNamespace::Fire(const QString& event, const JsonArguments& args)
{
    // Works on a copy because handlers may add or remove entries and so move `m_handlers` in
    // memory. A handler added during the run first hears the next event.
    std::vector<Handler> matching;
    for (const Handler& h : m_handlers) {
        if (h.event == event)
            matching.push_back(h);
    }
    const QPointer<SocketIoConnection> guard(&m_connection);
    for (const Handler& h : matching) {
        // A handler may remove later handlers, or destroy the whole connection.
        const bool stillThere =
            std::any_of(m_handlers.begin(), m_handlers.end(), [&](const Handler& x) { return x.id == h.id; });
        if (!stillThere)
            continue;
        // Calling an empty std::function would throw.
        if (*h.fn)
            (*h.fn)(args);
        if (!guard)
            return false;
    }
    return true;
}

void SocketIoNamespace::SendConnect()
{
    if (!SocketIo::IsValidNamespace(m_nsp)) {
        // Refused like a CONNECT_ERROR, from the event loop, so the caller's handlers hear it.
        m_wanted = false;
        m_connection.Log(QStringLiteral("namespace name not allowed"));
        // The connection is the timer's context object, so the call is cancelled if the connection
        // goes first. It owns this namespace, which keeps the captured `this` valid until then.
        QTimer::singleShot(0, &m_connection, [this] {
            JsonWriter writer;
            writer.BeginArray().BeginObject().Key("message").String("Invalid namespace").EndObject().EndArray();
            Fire(QStringLiteral("connect_error"), JsonArguments::Parse(writer.Text()));
        });
        return;
    }
    // Marks a CONNECT as pending. The other senders test it to avoid asking twice, and
    // OnSocketIoPacket drops CONNECT answers that arrive without it.
    m_connectSent = true;
    m_connection.SendEncoded(SocketIo::Encode(PacketType::Connect, m_nsp, std::nullopt, m_connection.m_auth));
}

void SocketIoNamespace::OnConnected()
{
    m_connectSent = false;
    // Set before firing, so emits made inside the "connect" handlers go straight out instead of
    // joining the end of the buffer.
    m_connected = true;
    // The "connect" handlers speak first (they register the player with the server), then the
    // emits made while the namespace was not connected follow in their order.
    if (!Fire(QStringLiteral("connect")))
        return;
    // A handler may have left the namespace again; the buffer is then kept for the next time it
    // connects.
    if (m_connected)
        FlushBuffer();
}

void SocketIoNamespace::FlushBuffer()
{
    std::vector<QByteArray> buffer;
    buffer.swap(m_buffer);
    // Every entry still unsent belongs to a packet in this buffer, so all can be marked. From here
    // on a lost connection drops them.
    for (auto& [id, ack] : m_acks)
        ack.sent = true;
    for (const QByteArray& packet : buffer)
        m_connection.SendEncoded(packet);
}

// Leaves `m_wanted` and the buffer alone, so the namespace rejoins after the next handshake and
// its unsent emits follow then.
void SocketIoNamespace::OnLost()
{
    m_connected = false;
    m_connectSent = false;
    DropSentAcks();
}

// Dropped handlers are destroyed without being called. Those of buffered emits stay, as their
// packets are still to be sent.
void SocketIoNamespace::DropSentAcks()
{
    // A packet sent on a session that has ended can no longer be acknowledged.
    std::erase_if(m_acks, [](const auto& entry) { return entry.second.sent; });
}

// --- SocketIoConnection ----------------------------------------------------------------------

void SocketIoConnection::WebSocketDeleter::operator()(QWebSocket* socket) const
{
    // The socket may be the sender of the signal being handled: let it finish before it goes.
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    // A connected peer gets a close frame, flushed before the object goes; in any other state the
    // socket is simply aborted. With the signals cut above, neither path calls back into
    // OnTransportLost.
    if (socket->state() == QAbstractSocket::ConnectedState) {
        socket->close();
        socket->flush();
    } else {
        socket->abort();
    }
    socket->deleteLater();
}

SocketIoConnection::SocketIoConnection(SocketIoOptions options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    m_options.randomizationFactor = std::clamp(m_options.randomizationFactor, 0.0, 0.5);
    m_pingTimer.setSingleShot(true);
    m_connectTimer.setSingleShot(true);
    m_reconnectTimer.setSingleShot(true);
    // Each ping restarts this timer, so it fires only after a whole period of silence.
    connect(&m_pingTimer, &QTimer::timeout, this, [this] {
        Log(QStringLiteral("no ping from the server in time"));
        OnTransportLost(QStringLiteral("ping timeout"));
    });
    connect(&m_connectTimer, &QTimer::timeout, this, [this] {
        Log(QStringLiteral("connection attempt timed out"));
        OnTransportLost(QStringLiteral("timeout"));
    });
    connect(&m_reconnectTimer, &QTimer::timeout, this, &SocketIoConnection::OnReconnectTimer);
    // The root namespace exists from the start because connection events are fired on Root()
    // without a null check.
    m_sockets.push_back(std::make_unique<SocketIoNamespace>(*this, QStringLiteral("/")));
    if (m_options.autoConnect) {
        // Opening from the event loop gives the creator time to add handlers and set the auth. The
        // test skips it if Open() or Close() was called meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (m_state == State::Closed && !m_closedByUser)
                Open();
        });
    }
}

SocketIoConnection::~SocketIoConnection()
{
    m_closedByUser = true;
    // Resets the socket directly instead of going through OnTransportLost, so no "disconnect"
    // handlers run during destruction.
    m_webSocket.reset();
}

NamespaceSocket* SocketIoConnection::Socket(const QString& nsp)
{
    const QString name = NormaliseNamespace(nsp);
    if (SocketIoNamespace* existing = Find(name))
        return existing;
    // Held by unique_ptr, so pointers handed out earlier stay valid when the vector grows.
    m_sockets.push_back(std::make_unique<SocketIoNamespace>(*this, name));
    SocketIoNamespace* socket = m_sockets.back().get();
    if (IsOpen())
        socket->SendConnect();
    return socket;
}

void SocketIoConnection::Open()
{
    m_closedByUser = false;
    m_attempts = 0;
    // An earlier Disconnect() or refusal may have cleared this for the root. Other namespaces keep
    // their own wish.
    Root()->m_wanted = true;
    switch (m_state) {
    case State::Open:
        for (std::size_t i = 0; i < m_sockets.size(); ++i) {
            SocketIoNamespace* socket = m_sockets[i].get();
            if (socket->m_wanted && !socket->m_connected && !socket->m_connectSent)
                socket->SendConnect();
        }
        return;
    case State::Opening: return;
    case State::Waiting:
        m_reconnectTimer.stop();
        m_state = State::Closed;
        break;
    case State::Closed: break;
    }
    // This is a fresh start, not a retry, so the handshake must not report "reconnect".
    m_reconnecting = false;
    // A "connecting' handler may itself have called Open() or Close(); going on would then start a
    // second or an unwanted attempt.
    if (!Root()->Fire(QStringLiteral("connecting")) || m_state != State::Closed || m_closedByUser)
        return;
    StartAttempt();
}

void SocketIoConnection::Close()
{
    // Set before OnTransportLost runs, as that would otherwise schedule a retry.
    m_closedByUser = true;
    m_reconnecting = false;
    m_attempts = 0;
    m_reconnectTimer.stop();
    // While waiting there is no socket, and the namespaces have already heard of the loss, so only
    // the state changes.
    if (m_state == State::Waiting)
        m_state = State::Closed;
    else
        OnTransportLost(kIoClientDisconnect);
}

void SocketIoConnection::SetAuth(const std::string& auth)
{
    if (!auth.empty()) {
        const std::optional<JsonValue> value = JsonValue::Parse(auth);
        if (!value || !value->IsObject()) {
            Log(QStringLiteral("handshake auth must be an object; none will be sent"));
            // Rejected text also clears the auth set earlier, so old credentials are not sent in
            // its place.
            m_auth.clear();
            return;
        }
    }
    m_auth = auth;
}

// Spreads retries evenly around the base delay, which does not grow with the attempts. With 1000
// ms and a factor of 0.5, a random value of 0 gives 500, 0.5 gives 1000 and 1 gives 1500.
int SocketIoConnection::ReconnectDelayMs(const SocketIoOptions& options, double random01)
{
    const double base = std::max(1.0, double(options.reconnectionDelayMs));
    const double factor = std::clamp(options.randomizationFactor, 0.0, 0.5);
    // NaN would pass through std::clamp and reach the int conversion, so a non-finite value counts
    // as the middle, meaning no shift.
    const double unit = std::isfinite(random01) ? std::clamp(random01, 0.0, 1.0) : 0.5;
    const double delay = base * (1.0 + factor * (2.0 * unit - 1.0));
    return int(std::clamp(std::round(delay), 1.0, double(std::numeric_limits<int>::max())));
}

QUrl SocketIoConnection::EndpointUrl(const SocketIoOptions& options)
{
    // Maps http to ws and https to wss, and leaves other schemes as they are. The path, query and
    // fragment of the base URL are replaced, so only its scheme, host, port and user part count.
    QUrl url = options.baseUrl;
    if (url.scheme() == QLatin1String("http"))
        url.setScheme(QStringLiteral("ws"));
    else if (url.scheme() == QLatin1String("https"))
        url.setScheme(QStringLiteral("wss"));
    QString path = options.path.isEmpty() ? QStringLiteral("/socket.io/") : options.path;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    url.setPath(path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("EIO"), QStringLiteral("4"));
    // Starts directly on WebSocket, with no long-polling phase to upgrade from.
    query.addQueryItem(QStringLiteral("transport"), QStringLiteral("websocket"));
    url.setQuery(query);
    url.setFragment(QString());
    return url;
}

void SocketIoConnection::Log(const QString& line) const
{
    if (m_options.logger)
        m_options.logger(line);
}

SocketIoNamespace* SocketIoConnection::Find(const QString& nsp) const
{
    for (const auto& socket : m_sockets) {
        if (socket->m_nsp == nsp)
            return socket.get();
    }
    return nullptr;
}

void SocketIoConnection::StartAttempt()
{
    m_state = State::Opening;
    // Any former socket is dropped through WebSocketDeleter. The signals below are connected
    // before open(), so no early one is missed.
    m_webSocket.reset(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest));
    QWebSocket* ws = m_webSocket.get();
    // Certificate verification stays at Qt's default (on): sslErrors are never ignored. Qt
    // WebSockets turns Nagle's algorithm off (TCP_NODELAY) on its socket by itself.
    ws->setMaxAllowedIncomingMessageSize(quint64(std::max<qint64>(1, m_options.maxIncomingMessageBytes)));
    ws->setMaxAllowedIncomingFrameSize(quint64(std::max<qint64>(1, m_options.maxIncomingMessageBytes)));
    connect(ws, &QWebSocket::textMessageReceived, this, &SocketIoConnection::OnFrame);
    connect(ws, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& data) {
        Log(QStringLiteral("dropped a binary frame of %1 bytes").arg(data.size()));
    });
    // Once the peer is gone, the socket is dropped without a closing handshake.
    connect(ws, &QWebSocket::disconnected, this, [this, ws] {
        // Unhooked first, since abort() may emit further signals and one loss would then be
        // handled twice.
        QObject::disconnect(ws, nullptr, this, nullptr);
        // The close code says which side ended it and why (1009: a message above our limit).
        const QString reason = ws->closeReason();
        Log(QStringLiteral("transport closed with code %1%2")
                .arg(int(ws->closeCode()))
                .arg(reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
        ws->abort();
        OnTransportLost(QStringLiteral("transport close"));
    });
    connect(ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, ws](QAbstractSocket::SocketError) {
                const QString reason = ws->errorString();
                QObject::disconnect(ws, nullptr, this, nullptr);
                ws->abort();
                Log(QStringLiteral("transport error: %1").arg(reason));
                OnTransportLost(QStringLiteral("transport error: %1").arg(reason));
            });
    connect(ws, &QWebSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        for (const QSslError& e : errors)
            Log(QStringLiteral("TLS error: %1").arg(e.errorString()));
    });
    // Covers the whole way to the Engine.IO handshake and not just the opening of the socket:
    // OnHandshake is what stops it.
    m_connectTimer.start(std::max(1, m_options.connectTimeoutMs));
    ws->open(QNetworkRequest(EndpointUrl(m_options)));
}

void SocketIoConnection::OnFrame(const QString& frame)
{
    QString error;
    const std::optional<SocketIo::EnginePacket> packet = SocketIo::DecodeEngine(frame.toUtf8(), &error);
    if (!packet) {
        Log(QStringLiteral("dropped a frame of %1 characters: %2").arg(frame.size()).arg(error));
        return;
    }
    if (m_state == State::Opening) {
        if (packet->type != EnginePacketType::Open) {
            Log(QStringLiteral("dropped a packet that came before the handshake"));
            return;
        }
        OnHandshake(packet->data);
        return;
    }
    if (m_state != State::Open)
        return;
    switch (packet->type) {
    case EnginePacketType::Open: Log(QStringLiteral("dropped a second handshake")); break;
    case EnginePacketType::Close: OnTransportLost(QStringLiteral("transport close")); break;
    case EnginePacketType::Ping:
        // start() without an argument reuses the interval set from the handshake. The pong then
        // carries the ping's data back.
        m_pingTimer.start();
        m_webSocket->sendTextMessage(QString::fromUtf8(SocketIo::EncodeEngine(EnginePacketType::Pong, packet->data)));
        break;
    case EnginePacketType::Pong: Log(QStringLiteral("dropped an unexpected pong")); break;
    case EnginePacketType::Message: OnSocketIoPacket(packet->data); break;
    case EnginePacketType::Upgrade:
    case EnginePacketType::Noop: break;
    }
}

void SocketIoConnection::OnHandshake(const QByteArray& data)
{
    QString error;
    const std::optional<SocketIo::Handshake> handshake = SocketIo::DecodeHandshake(data, &error);
    if (!handshake) {
        Log(QStringLiteral("%1").arg(error));
        OnTransportLost(QStringLiteral("invalid handshake"));
        return;
    }
    m_connectTimer.stop();
    m_state = State::Open;
    m_maxPayload = handshake->maxPayload;
    // The server does the pinging, so silence longer than interval plus timeout means a lost
    // connection: 25000 and 20000 give 45000 ms. The cap keeps the sum within the int that QTimer
    // takes.
    const qint64 deadline =
        std::min<qint64>(handshake->pingIntervalMs + handshake->pingTimeoutMs, std::numeric_limits<int>::max());
    m_pingTimer.setInterval(int(deadline));
    m_pingTimer.start();
    if (m_reconnecting) {
        // Copied and reset before the event fires, so handlers get the number of tries it took
        // while the counters already stand at a fresh start.
        const int attempts = m_attempts;
        m_reconnecting = false;
        m_attempts = 0;
        if (!Root()->Fire(QStringLiteral("reconnect"), ArgumentsOf(attempts)) || !IsOpen())
            return;
    }
    for (std::size_t i = 0; i < m_sockets.size() && IsOpen(); ++i) {
        SocketIoNamespace* socket = m_sockets[i].get();
        // A "reconnect" handler may have joined a namespace already; this test keeps its CONNECT
        // from being sent twice.
        if (socket->m_wanted && !socket->m_connected && !socket->m_connectSent)
            socket->SendConnect();
    }
}

void SocketIoConnection::OnSocketIoPacket(const QByteArray& data)
{
    QString error;
    const std::optional<Packet> packet = SocketIo::Decode(data, &error);
    if (!packet) {
        Log(QStringLiteral("dropped a packet of %1 bytes: %2").arg(data.size()).arg(error));
        return;
    }
    SocketIoNamespace* socket = Find(packet->nsp);
    if (!socket) {
        Log(QStringLiteral("dropped a packet for a namespace never joined"));
        return;
    }
    switch (packet->type) {
    case PacketType::Connect:
        if (!socket->m_connectSent) {
            Log(QStringLiteral("dropped an unasked namespace CONNECT"));
            return;
        }
        if (!socket->m_wanted) {
            // Left while its CONNECT was pending: leave now that the server has it open.
            socket->m_connectSent = false;
            Packet leave;
            leave.type = PacketType::Disconnect;
            leave.nsp = socket->m_nsp;
            SendPacket(leave);
            return;
        }
        socket->OnConnected();
        break;
    case PacketType::ConnectError: {
        if (!socket->m_connectSent) {
            Log(QStringLiteral("dropped an unasked CONNECT_ERROR"));
            return;
        }
        // Read before the flags change: a namespace that was left while its CONNECT was pending
        // does not hear of the refusal. With `m_wanted` cleared, a refused namespace is not asked
        // for again by itself.
        const bool withdrawn = !socket->m_wanted;
        socket->m_connectSent = false;
        socket->m_wanted = false;
        Log(QStringLiteral("namespace %1 refused by the server").arg(socket->m_nsp));
        if (!withdrawn)
            socket->Fire(QStringLiteral("connect_error"), ArgumentsOf(*packet->data));
        break;
    }
    case PacketType::Disconnect:
        if (!socket->m_connected && !socket->m_connectSent)
            return;
        {
            // Must be read before OnLost() clears it. Only a namespace that was connected reports
            // "disconnect", and as `m_wanted` goes too, it does not rejoin at the next handshake.
            const bool wasConnected = socket->m_connected;
            socket->m_wanted = false;
            socket->OnLost();
            if (wasConnected)
                socket->Fire(QStringLiteral("disconnect"), ArgumentsOf(kIoServerDisconnect));
        }
        break;
    case PacketType::Event: {
        if (!socket->m_connected) {
            Log(QStringLiteral("dropped an event for a namespace not connected"));
            return;
        }
        // The unchecked access needs an event packet to be an array that begins with a string;
        // SocketIo::Decode has to guarantee that.
        const std::string_view name = packet->data->element().at(0).value_unsafe().get_string().value_unsafe();
        const QString event = QString::fromUtf8(name.data(), qsizetype(name.size()));
        // Otherwise a server event named "disconnect" would look to handlers like the client's own
        // report.
        if (IsReservedEvent(event)) {
            Log(QStringLiteral("dropped a server event with a reserved name"));
            return;
        }
        // Starting at 1 skips the name: ["move",7] reaches the handler as the single argument 7.
        socket->Fire(event, JsonArguments(*packet->data, 1));
        break;
    }
    case PacketType::Ack: {
        const auto it = socket->m_acks.find(*packet->id);
        if (it == socket->m_acks.end() || !it->second.sent) {
            Log(QStringLiteral("dropped an acknowledgement nobody waits for"));
            return;
        }
        // Moved out and erased before the call, because the handler may emit again, changing
        // `m_acks`, or destroy the connection. It also means one id is answered once.
        const NamespaceSocket::AckHandler handler = std::move(it->second.fn);
        socket->m_acks.erase(it);
        if (handler)
            handler(JsonArguments(*packet->data));
        break;
    }
    case PacketType::BinaryEvent:
    case PacketType::BinaryAck: break;
    }
}

void SocketIoConnection::OnTransportLost(const QString& reason)
{
    // Only the first report of a loss acts; in Closed and Waiting there is no transport left to
    // lose.
    const State previous = m_state;
    if (previous != State::Open && previous != State::Opening)
        return;
    m_webSocket.reset();
    m_pingTimer.stop();
    m_connectTimer.stop();
    m_state = State::Closed;

    // All namespaces are marked lost before any handler runs, so a handler never finds another one
    // still looking connected. Only those that were connected get "disconnect".
    std::vector<SocketIoNamespace*> lost;
    for (const auto& socket : m_sockets) {
        if (socket->m_connected)
            lost.push_back(socket.get());
        socket->OnLost();
    }
    if (previous == State::Open)
        Log(QStringLiteral("connection lost (%1)").arg(reason));

    const JsonArguments reasonArgs = ArgumentsOf(reason);
    // An attempt that fails before the handshake is reported as "error" on the root, unless the
    // client itself closed it.
    if (previous == State::Opening && reason != kIoClientDisconnect) {
        if (!Root()->Fire(QStringLiteral("error"), reasonArgs))
            return;
    }
    for (SocketIoNamespace* socket : lost) {
        if (!socket->Fire(QStringLiteral("disconnect"), reasonArgs))
            return;
    }
    // A handler may have closed or reopened the connection meanwhile.
    if (m_state == State::Closed && !m_closedByUser && m_options.reconnection)
        ScheduleReconnect();
}

void SocketIoConnection::ScheduleReconnect()
{
    // With a limit of 3, the third failed retry leaves `m_attempts` at 3 and ends the cycle; a
    // limit of 0 allows no retry. The state stays Closed, from which Open() can start again.
    if (m_attempts >= m_options.reconnectionAttempts) {
        m_reconnecting = false;
        Log(QStringLiteral("reconnection failed after %1 attempts").arg(m_attempts));
        Root()->Fire(QStringLiteral("reconnect_failed"));
        return;
    }
    m_reconnecting = true;
    m_state = State::Waiting;
    m_reconnectTimer.start(ReconnectDelayMs(m_options, QRandomGenerator::global()->generateDouble()));
}

void SocketIoConnection::OnReconnectTimer()
{
    if (m_state != State::Waiting)
        return;
    // Counted before the events fire, so the first retry is announced as 1.
    ++m_attempts;
    const JsonArguments attempt = ArgumentsOf(m_attempts);
    // A handler may call Close(), or Open(), which starts an attempt of its own. In both cases the
    // state is no longer Waiting and this retry ends here.
    if (!Root()->Fire(QStringLiteral("reconnect_attempt"), attempt) || m_state != State::Waiting)
        return;
    if (!Root()->Fire(QStringLiteral("reconnecting"), attempt) || m_state != State::Waiting)
        return;
    StartAttempt();
}

void SocketIoConnection::SendPacket(const Packet& packet)
{
    SendEncoded(SocketIo::Encode(packet));
}

void SocketIoConnection::SendEncoded(const QByteArray& packet)
{
    // Nothing is queued at this level; holding packets back until a namespace is connected is
    // Emit's work.
    if (!m_webSocket || m_state != State::Open)
        return;
    const QByteArray frame = SocketIo::EncodeEngine(EnginePacketType::Message, packet);
    // The size compared includes the Engine.IO type prefix. A limit of 0 or less turns the check
    // off.
    if (m_maxPayload > 0 && frame.size() > m_maxPayload) {
        // The server would close the whole connection, every namespace with it.
        Log(QStringLiteral("dropped an outgoing packet of %1 bytes, above the server's limit of %2")
                .arg(frame.size())
                .arg(m_maxPayload));
        return;
    }
    m_webSocket->sendTextMessage(QString::fromUtf8(frame));
}
