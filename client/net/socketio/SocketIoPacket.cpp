#include "net/socketio/SocketIoPacket.h"

namespace SocketIo {

namespace {

// Ids up to 15 digits stay below 2^53, the largest integer a JavaScript peer counts exactly.
constexpr int kMaxIdDigits = 15;

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Whether the JSON text opens more than `limit` arrays or objects inside each other; brackets
// inside strings do not count.
bool NestsDeeperThan(const QByteArray& text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::optional<Json> ParseJson(const QByteArray& text)
{
    if (NestsDeeperThan(text, kMaxJsonDepth))
        return std::nullopt;
    Json value = Json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

bool IsPositiveInteger(const Json& value)
{
    return (value.is_number_integer() || value.is_number_unsigned()) && value.get<qint64>() > 0;
}

} // namespace

std::optional<EnginePacket> DecodeEngine(const QByteArray& frame, QString* error)
{
    if (frame.isEmpty()) {
        SetError(error, QStringLiteral("empty Engine.IO frame"));
        return std::nullopt;
    }
    const char type = frame.at(0);
    if (type < '0' || type > '6') {
        SetError(error, QStringLiteral("unknown Engine.IO packet type"));
        return std::nullopt;
    }
    EnginePacket packet;
    packet.type = static_cast<EnginePacketType>(type - '0');
    packet.data = frame.mid(1);
    return packet;
}

QByteArray EncodeEngine(EnginePacketType type, const QByteArray& data)
{
    return QByteArray(1, char('0' + static_cast<int>(type))) + data;
}

std::optional<Handshake> DecodeHandshake(const QByteArray& data, QString* error)
{
    const std::optional<Json> json = ParseJson(data);
    if (!json || !json->is_object()) {
        SetError(error, QStringLiteral("Engine.IO handshake is not a JSON object"));
        return std::nullopt;
    }
    const auto sid = json->find("sid");
    const auto interval = json->find("pingInterval");
    const auto timeout = json->find("pingTimeout");
    if (sid == json->end() || !sid->is_string() || sid->get_ref<const std::string&>().empty()) {
        SetError(error, QStringLiteral("Engine.IO handshake without a session id"));
        return std::nullopt;
    }
    if (interval == json->end() || !IsPositiveInteger(*interval) || timeout == json->end() ||
        !IsPositiveInteger(*timeout)) {
        SetError(error, QStringLiteral("Engine.IO handshake without valid ping timings"));
        return std::nullopt;
    }
    Handshake handshake;
    handshake.sid = QString::fromStdString(sid->get<std::string>());
    handshake.pingIntervalMs = interval->get<qint64>();
    handshake.pingTimeoutMs = timeout->get<qint64>();
    const auto maxPayload = json->find("maxPayload");
    if (maxPayload != json->end() && IsPositiveInteger(*maxPayload))
        handshake.maxPayload = maxPayload->get<qint64>();
    return handshake;
}

std::optional<Packet> Decode(const QByteArray& data, QString* error)
{
    if (data.isEmpty()) {
        SetError(error, QStringLiteral("empty Socket.IO packet"));
        return std::nullopt;
    }
    const char type = data.at(0);
    if (type < '0' || type > '6') {
        SetError(error, QStringLiteral("unknown Socket.IO packet type"));
        return std::nullopt;
    }
    Packet packet;
    packet.type = static_cast<PacketType>(type - '0');
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        SetError(error, QStringLiteral("binary Socket.IO packets are not supported"));
        return std::nullopt;
    }

    qsizetype pos = 1;
    if (pos < data.size() && data.at(pos) == '/') {
        const qsizetype comma = data.indexOf(',', pos);
        const qsizetype end = comma < 0 ? data.size() : comma;
        packet.nsp = QString::fromUtf8(data.mid(pos, end - pos));
        pos = comma < 0 ? data.size() : comma + 1;
    }

    const qsizetype idStart = pos;
    while (pos < data.size() && data.at(pos) >= '0' && data.at(pos) <= '9')
        ++pos;
    if (pos > idStart) {
        if (pos - idStart > kMaxIdDigits) {
            SetError(error, QStringLiteral("Socket.IO packet id out of range"));
            return std::nullopt;
        }
        packet.id = data.mid(idStart, pos - idStart).toULongLong();
    }

    if (pos < data.size()) {
        packet.data = ParseJson(data.mid(pos));
        if (!packet.data) {
            SetError(error, QStringLiteral("Socket.IO packet with invalid JSON"));
            return std::nullopt;
        }
    }

    const auto& payload = packet.data;
    bool valid = false;
    switch (packet.type) {
    case PacketType::Connect: valid = payload && payload->is_object(); break;
    case PacketType::Disconnect: valid = !payload; break;
    case PacketType::Event:
        valid = payload && payload->is_array() && !payload->empty() && payload->front().is_string();
        break;
    case PacketType::Ack: valid = packet.id && payload && payload->is_array(); break;
    case PacketType::ConnectError: valid = payload && (payload->is_object() || payload->is_string()); break;
    case PacketType::BinaryEvent:
    case PacketType::BinaryAck: break;
    }
    if (!valid) {
        SetError(error, QStringLiteral("Socket.IO packet of type %1 with an invalid payload").arg(int(packet.type)));
        return std::nullopt;
    }
    return packet;
}

QByteArray Encode(const Packet& packet)
{
    QByteArray out(1, char('0' + static_cast<int>(packet.type)));
    if (packet.nsp != QStringLiteral("/"))
        out += packet.nsp.toUtf8() + ',';
    if (packet.id)
        out += QByteArray::number(*packet.id);
    if (packet.data)
        out += QByteArray::fromStdString(packet.data->dump(-1, ' ', false, Json::error_handler_t::replace));
    return out;
}

bool IsValidNamespace(const QString& nsp)
{
    return nsp.startsWith(QLatin1Char('/')) && !nsp.contains(QLatin1Char(','));
}

} // namespace SocketIo
