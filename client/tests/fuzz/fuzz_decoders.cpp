// libFuzzer target: one WebSocket text frame through the Engine.IO and Socket.IO decoders as the
// connection reads it, and the decoded payload through every record reader, as an event and as
// an acknowledgement. Nothing may crash or trip the sanitizers, and a decoded packet must encode
// to a frame that decodes to the same packet (the codec loses nothing).

#include "net/EventResponse.h"
#include "net/LogRedaction.h"
#include "net/socketio/SocketIoPacket.h"
#include "support/AllRecords.h"

#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace {

template <typename... Records>
void ReadAll(const JsonArguments& args, std::tuple<Records...>*)
{
    (Ack::DecodeEvent<Records>(args), ...);
    (Ack::Decode<Records>(args), ...);
}

bool Same(const SocketIo::Packet& a, const SocketIo::Packet& b)
{
    return a.type == b.type && a.nsp == b.nsp && a.id == b.id && a.data == b.data;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray frame(reinterpret_cast<const char*>(bytes), qsizetype(size));
    QString error;
    const std::optional<SocketIo::EnginePacket> engine = SocketIo::DecodeEngine(frame, &error);
    if (!engine)
        return 0;
    if (engine->type == SocketIo::EnginePacketType::Open)
        SocketIo::DecodeHandshake(engine->data, &error);
    const std::optional<SocketIo::Packet> packet = SocketIo::Decode(engine->data, &error);
    if (!packet)
        return 0;
    const std::optional<SocketIo::Packet> again = SocketIo::Decode(SocketIo::Encode(*packet), &error);
    if (!again || !Same(*packet, *again))
        std::abort();
    if (packet->data) {
        // An event's arguments follow its name; an acknowledgement's are the whole array.
        const std::size_t first = packet->type == SocketIo::PacketType::Event ? 1 : 0;
        ReadAll(JsonArguments(*packet->data, first), static_cast<AllRecords*>(nullptr));
        LogRedaction::Of(*packet->data);
    }
    return 0;
}
