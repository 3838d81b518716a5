#include "net/socketio/SocketIoPacket.h"

#include "core/json/JsonWriter.h"

namespace SocketIo {

namespace {

// Ids up to 15 digits stay below 2^53, the largest integer a JavaScript peer counts exactly.
constexpr int kMaxIdDigits = 15;

// A null `error` is allowed and drops the reason.
void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

std::optional<JsonValue> ParseJson(const char* data, qsizetype size)
{
    return JsonValue::Parse(std::string_view(data, std::size_t(size)), kMaxJsonDepth);
}

// A whole number above 0 that fits 64 bits signed.
std::optional<qint64> PositiveInteger(const std::optional<JsonValue>& value)
{
    if (!value)
        return std::nullopt;
    const JsonValue::Element element = value->element();
    if (element.type() != JsonValue::Type::INT64)
        return std::nullopt;
    const qint64 number = element.get_int64().value_unsafe();
    return number > 0 ? std::optional<qint64>(number) : std::nullopt;
}

void AppendHeader(QByteArray& out, PacketType type, const QString& nsp, std::optional<quint64> id)
{
    out += char('0' + static_cast<int>(type));
    if (nsp != QLatin1String("/"))
        out += nsp.toUtf8() + ',';
    if (id)
        out += QByteArray::number(*id);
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
    // The enumerators equal the wire digits, so '4' minus '0' gives Message. The range check above
    // keeps the cast within the enum.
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
    const std::optional<JsonValue> json = ParseJson(data.constData(), data.size());
    if (!json || !json->IsObject()) {
        SetError(error, QStringLiteral("Engine.IO handshake is not a JSON object"));
        return std::nullopt;
    }
    const std::optional<JsonValue> sid = json->Find("sid");
    if (!sid || !sid->IsString() || sid->String().empty()) {
        SetError(error, QStringLiteral("Engine.IO handshake without a session id"));
        return std::nullopt;
    }
    const std::optional<qint64> interval = PositiveInteger(json->Find("pingInterval"));
    const std::optional<qint64> timeout = PositiveInteger(json->Find("pingTimeout"));
    if (!interval || !timeout) {
        SetError(error, QStringLiteral("Engine.IO handshake without valid ping timings"));
        return std::nullopt;
    }
    Handshake handshake;
    handshake.sid = sid->Text();
    handshake.pingIntervalMs = *interval;
    handshake.pingTimeoutMs = *timeout;
    handshake.maxPayload = PositiveInteger(json->Find("maxPayload")).value_or(0);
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
        packet.data = ParseJson(data.constData() + pos, data.size() - pos);
        if (!packet.data) {
            SetError(error, QStringLiteral("Socket.IO packet with invalid JSON"));
            return std::nullopt;
        }
    }

    const auto& payload = packet.data;
    bool valid = false;
    switch (packet.type) {
    case PacketType::Connect: valid = payload && payload->IsObject(); break;
    case PacketType::Disconnect: valid = !payload; break;
    case PacketType::Event:
        valid = payload && payload->IsArray() && payload->Size() > 0 &&
                payload->element().at(0).value_unsafe().type() == JsonValue::Type::STRING;
        break;
    case PacketType::Ack: valid = packet.id && payload && payload->IsArray(); break;
    case PacketType::ConnectError: valid = payload && (payload->IsObject() || payload->IsString()); break;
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
    const QByteArray data = packet.data ? packet.data->Json() : QByteArray();
    return Encode(packet.type, packet.nsp, packet.id, std::string_view(data.constData(), std::size_t(data.size())));
}

QByteArray Encode(PacketType type, const QString& nsp, std::optional<quint64> id, std::string_view data)
{
    QByteArray out;
    out.reserve(qsizetype(data.size()) + nsp.size() + 24);
    AppendHeader(out, type, nsp, id);
    out.append(data.data(), qsizetype(data.size()));
    return out;
}

QByteArray EncodeEvent(const QString& nsp, std::optional<quint64> id, const QString& event, std::string_view arguments)
{
    QByteArray out;
    out.reserve(qsizetype(arguments.size()) + nsp.size() + event.size() + 32);
    AppendHeader(out, PacketType::Event, nsp, id);
    out += '[';
    JsonWriter::AppendString(out, event);
    if (!arguments.empty()) {
        out += ',';
        out.append(arguments.data(), qsizetype(arguments.size()));
    }
    out += ']';
    return out;
}

bool IsValidNamespace(const QString& nsp)
{
    // The leading slash is how Decode recognises a namespace. A comma would cut the name short:
    // "/a,b" would be read as "/a" followed by the payload "b".
    return nsp.startsWith(QLatin1Char('/')) && !nsp.contains(QLatin1Char(','));
}

} // namespace SocketIo
