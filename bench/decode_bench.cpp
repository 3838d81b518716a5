// Decode cost of the heaviest table pushes: a frame as it arrives from the WebSocket, through the
// Engine.IO and Socket.IO packet decoders into the event's record, against a bare parse of the
// same frame's JSON text with nlohmann::json, the JSON library the decoders used before (kept
// here as the yardstick), and, for scale, a bare parse with the parser they use now.
//
//   decode_bench [smoke]
//
// Each side decodes the frame in alternating batches; the best batch of each is compared.

#include "BenchSupport.h"

#include "net/EventResponse.h"
#include "net/TableRecords.h"
#include "net/socketio/SocketIoPacket.h"

#include <QElapsedTimer>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Each decode result is added here. Because the variable is volatile, the write has to happen, so
// the optimiser cannot drop a decode whose result is otherwise unused.
volatile std::size_t g_sink = 0;

// Seat 3 gives "p100003-5f3c2a9e". With seats 0 to 6 the id is always 16 characters long, so the
// frame size does not depend on which seat an id belongs to.
std::string PlayerId(int seat)
{
    return "p" + std::to_string(100000 + seat) + "-5f3c2a9e";
}

// Values vary with the seat so that the rows are not identical: seats 0, 3 and 6 carry a
// fbPlayerId and the others an empty one, and only seat 3 is packed.
Json SevenPlayerInfoList()
{
    Json players = Json::array();
    for (int seat = 0; seat < 7; ++seat) {
        players.push_back({{"id", PlayerId(seat)},
                           {"status", "playing"},
                           {"playerName", "Player number " + std::to_string(seat)},
                           {"chips", 1234567 + seat},
                           {"blind", seat % 2 == 0},
                           {"packed", seat == 3},
                           {"seatIndex", seat},
                           {"fbPlayerId", seat % 3 == 0 ? "10221234567890123" : ""},
                           {"profilePictureType", "avatar"},
                           {"profilePictureUrl", "profile/" + PlayerId(seat) + ".png"},
                           {"avatarId", seat + 1},
                           {"giftId", seat * 3},
                           {"lastAction", "chaal"},
                           {"betAmount", 400 * seat}});
    }
    // nlohmann turns a braced list into an object when every element is a pair starting with a
    // string, so this is an object with two keys and not an array of arrays.
    return {{"roomId", "room-7f3a1c2b"}, {"result", players}};
}

Json TurnWithDefaultButtons()
{
    Json buttons = Json::array();
    for (int seat = 0; seat < 7; ++seat)
        buttons.push_back({{"playerId", PlayerId(seat)}, {"isPack", 0}, {"isChaal", seat % 2}, {"isBlind", -1}});
    return {{"playerId", PlayerId(2)},
            {"noChaalLimit", false},
            {"minChaal", 800},
            {"maxChaal", 1600},
            {"roomId", "room-7f3a1c2b"},
            {"enableSideShowButton", true},
            {"enableShowButton", false},
            {"enableBlindButton", false},
            {"enableChaalButton", true},
            {"timer", 19.6},
            {"maxTimer", 20},
            {"sideshow", {{"fromPlayerId", ""}, {"toPlayerId", ""}}},
            {"defaultButtons", buttons}};
}

Json SevenCardsSeen()
{
    // There are 21 cards, three for each of seven seats: seat 0 takes indexes 0 to 2 and seat 6
    // takes 18 to 20. Another seat would need three more entries, or the indexing runs past the
    // end.
    const char* const cards[] = {"AS", "KD", "QC", "JH", "10S", "9D", "8C",  "7H", "6S", "5D", "4C",
                                 "3H", "2S", "AD", "KC", "QH",  "JS", "10D", "9C", "8H", "7S"};
    Json players = Json::array();
    for (int seat = 0; seat < 7; ++seat)
        players.push_back(
            {{"playerId", PlayerId(seat)}, {"cards", {cards[seat * 3], cards[seat * 3 + 1], cards[seat * 3 + 2]}}});
    return {{"roomId", "room-7f3a1c2b"}, {"players", players}};
}

// The Engine.IO frame of a push on a game namespace, and the JSON text inside it.
struct Frame
{
    QByteArray frame;
    std::string json;
};

// Builds both inputs from one dump, so the two sides of the comparison work on the same JSON text.
// The ordered Json type keeps the keys in the order they were written above.
Frame PushFrame(const char* event, const Json& record)
{
    Frame f;
    f.json = Json::array({event, record}).dump();
    // The 4 marks an Engine.IO message and the 2 a Socket.IO event, followed by the namespace and
    // a comma. These 13 bytes are in the frame only; the bare parsers get the text without them.
    f.frame = QByteArray("42/teenpatti,") + QByteArray::fromStdString(f.json);
    return f;
}

// Runs the whole receive path for one frame. T must be the record type belonging to the event and
// must have a roomId, whose size is returned so that the caller has something to add to the sink.
// A failure at any stage ends the benchmark, so a quick rejection cannot pass for a quick decode.
template <typename T>
std::size_t DecodeFrame(const QByteArray& frame)
{
    const std::optional<SocketIo::EnginePacket> engine = SocketIo::DecodeEngine(frame, nullptr);
    if (!engine)
        Bench::Fail(QStringLiteral("frame did not decode"));
    const std::optional<SocketIo::Packet> packet = SocketIo::Decode(engine->data, nullptr);
    if (!packet || !packet->data)
        Bench::Fail(QStringLiteral("packet did not decode"));
    // Element 0 of the array is the event name, so the record's arguments start at index 1.
    const std::optional<T> record = Ack::DecodeEvent<T>(JsonArguments(*packet->data, 1));
    if (!record)
        Bench::Fail(QStringLiteral("record did not decode"));
    return std::size_t(record->roomId.size());
}

std::size_t BareParse(const std::string& text)
{
    // The false turns parse exceptions off, and the null callback means no filtering. The text
    // comes from dump(), so it is valid JSON, and the size is 2: the event name and the record.
    const Json json = Json::parse(text, nullptr, false);
    return json.size();
}

std::size_t BareFastParse(const std::string& text)
{
    const std::optional<JsonValue> json = JsonValue::Parse(text);
    return json ? json->Size() : 0;
}

// Nanoseconds per call of the best of `batches` batches of `perBatch` calls, both sides
// alternating batch by batch.
std::pair<double, double> BestOfBoth(const std::function<std::size_t()>& a, const std::function<std::size_t()>& b,
                                     int batches, int perBatch)
{
    // Larger than any real batch time, so the first batch replaces it.
    double bestA = 1e300;
    double bestB = 1e300;
    for (int round = 0; round < batches; ++round) {
        // Taking turns within a round spreads slow changes in machine speed over both sides, where
        // running one side to its end first would charge them to one.
        for (int side = 0; side < 2; ++side) {
            const auto& fn = side == 0 ? a : b;
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < perBatch; ++i)
                g_sink = g_sink + fn();
            // A batch of 4000 calls that takes 8,000,000 ns gives 2000 ns per call. The call
            // through std::function is included, equally for both sides.
            const double ns = double(clock.nsecsElapsed()) / perBatch;
            (side == 0 ? bestA : bestB) = std::min(side == 0 ? bestA : bestB, ns);
        }
    }
    return {bestA, bestB};
}

// The nlohmann parse is timed in both passes, each time as the partner of another side, and the
// smaller of its two results is the yardstick. With 2000 ns for the full decode and 5000 and 4800
// ns for the bare parse, the ratio is 2000 / 4800, about 0.42, which meets the target.
template <typename T>
void Measure(Bench::Report& report, const char* event, const Json& record, bool smoke)
{
    const Frame f = PushFrame(event, record);
    const auto [full, bare] = BestOfBoth([&f] { return DecodeFrame<T>(f.frame); }, [&f] { return BareParse(f.json); },
                                         smoke ? 2 : 15, smoke ? 50 : 4000);
    report.Section(QStringLiteral("%1 (%2 bytes)").arg(QLatin1String(event)).arg(f.frame.size()));
    const auto [fast, bareAgain] = BestOfBoth([&f] { return BareFastParse(f.json); },
                                              [&f] { return BareParse(f.json); }, smoke ? 2 : 5, smoke ? 50 : 4000);
    report.Row("frame to record", full / 1000.0, "us");
    report.Row("bare nlohmann::json parse of the same text", std::min(bare, bareAgain) / 1000.0, "us");
    report.Row("bare simdjson parse of the same text", fast / 1000.0, "us");
    report.Ratio("frame to record / bare nlohmann parse", full / std::min(bare, bareAgain), "<= 0.5");
}

} // namespace

int main(int argc, char** argv)
{
    const bool smoke = Bench::IsSmoke(argc, argv);
    Bench::Report report("Decode cost of the heaviest table pushes");
    // The type, the event name and the record builder on each line belong together: a record that
    // does not fit its type stops the run in DecodeFrame.
    Measure<PlayerInfoListResponse>(report, "OnPlayerInfoList", SevenPlayerInfoList(), smoke);
    Measure<TurnPlayerResponse>(report, "OnTurnPlayer", TurnWithDefaultButtons(), smoke);
    Measure<AllCardSeenResponse>(report, "OnAllCardSeen", SevenCardsSeen(), smoke);
    return report.Print();
}
