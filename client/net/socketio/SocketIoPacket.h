#pragma once

#include <QByteArray>
#include <QString>

#include "core/json/JsonValue.h"

#include <optional>

// The wire formats under the connection: Engine.IO v4 packets (one per WebSocket text frame) and
// the Socket.IO v5 packets carried in Engine.IO "message" packets. Decoding never throws: a frame
// that does not parse yields no packet and a reason that is safe to log (it never quotes the frame).
namespace SocketIo {

enum class EnginePacketType { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };

struct EnginePacket
{
    EnginePacketType type = EnginePacketType::Noop;
    QByteArray data; // UTF-8 payload after the type digit
};

std::optional<EnginePacket> DecodeEngine(const QByteArray& frame, QString* error);

// JSON nested deeper than this is refused: far deeper than any record.
constexpr int kMaxJsonDepth = 10000;
QByteArray EncodeEngine(EnginePacketType type, const QByteArray& data = {});

// The handshake of an Engine.IO "open" packet.
struct Handshake
{
    QString sid;
    qint64 pingIntervalMs = 0;
    qint64 pingTimeoutMs = 0;
    qint64 maxPayload = 0; // 0 when the server announced none
};

std::optional<Handshake> DecodeHandshake(const QByteArray& data, QString* error);

enum class PacketType {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6
};

struct Packet
{
    PacketType type = PacketType::Event;
    QString nsp = QStringLiteral("/");
    std::optional<quint64> id;
    std::optional<JsonValue> data;
};

// Decodes a Socket.IO packet and checks that its payload has the shape its type requires:
// CONNECT carries an object, DISCONNECT nothing, EVENT an array starting with the event name,
// ACK an id and an array, CONNECT_ERROR an object or a string. Binary packets are refused.
std::optional<Packet> Decode(const QByteArray& data, QString* error);
QByteArray Encode(const Packet& packet);
// A packet whose payload is JSON text written already (empty: none).
QByteArray Encode(PacketType type, const QString& nsp, std::optional<quint64> id, std::string_view data);
// An EVENT packet: the event's name, then the arguments given as JSON text (values separated by
// commas; empty: none).
QByteArray EncodeEvent(const QString& nsp, std::optional<quint64> id, const QString& event, std::string_view arguments);

// A namespace name can travel in a packet unless it contains the separator ",".
bool IsValidNamespace(const QString& nsp);

} // namespace SocketIo
