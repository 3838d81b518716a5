/*
 * Checks the Socket.IO text protocol helpers and two connection helpers, row by row, without
 * opening a connection. Qt runs each test slot once per row of the table built by its _data twin,
 * and the slot reads the row back with QFETCH by column name. Decoding and encoding are tested
 * separately, and encoded text is then fed back into the decoder where the decoder takes it. The
 * remaining tables cover the handshake limits, the randomised reconnect delay and the rewriting of
 * the server address.
 */
#include "net/socketio/SocketIoConnection.h"
#include "net/socketio/SocketIoPacket.h"

#include <QtTest>

#include <limits>

using SocketIo::PacketType;

// Qt pairs a slot with its table by name alone, so foo() and foo_data() must be renamed together.
// Column names work the same way: a QFETCH that matches no column aborts the run.
class TestSocketIoPacket : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void handshake_data();
    void handshake();
    void reconnectDelay_data();
    void reconnectDelay();
    void endpointUrl_data();
    void endpointUrl();
};

void TestSocketIoPacket::decode_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("nsp");
    QTest::addColumn<qint64>("id"); // -1: none
    QTest::addColumn<QByteArray>("data"); // dump of the payload, empty: none

    // The root namespace is not written on the wire; its absence reads back as "/".
    QTest::newRow("connect root") << QByteArray(R"(0{"sid":"a"})") << true << 0 << "/" << -1LL
                                  << QByteArray(R"({"sid":"a"})");
    QTest::newRow("connect nsp") << QByteArray(R"(0/chat,{"sid":"a"})") << true << 0 << "/chat" << -1LL
                                 << QByteArray(R"({"sid":"a"})");
    QTest::newRow("event") << QByteArray(R"(2["ev",1,{"k":[2]}])") << true << 2 << "/" << -1LL
                           << QByteArray(R"(["ev",1,{"k":[2]}])");
    // Read from the left: type 2, namespace up to the comma, id 7, then the payload from the first
    // bracket. Without the comma the namespace would have no end.
    QTest::newRow("event nsp id") << QByteArray(R"(2/chat,7["ev"])") << true << 2 << "/chat" << 7LL
                                  << QByteArray(R"(["ev"])");
    // The first digit is the type and the rest up to the bracket is the id, so "30[]" is type 3
    // with id 0. Zero is a real id, which is why the tables mark "no id" with -1.
    QTest::newRow("ack id 0") << QByteArray("30[]") << true << 3 << "/" << 0LL << QByteArray("[]");
    QTest::newRow("ack nsp") << QByteArray(R"(3/a,12[1,{"b":2}])") << true << 3 << "/a" << 12LL
                             << QByteArray(R"([1,{"b":2}])");
    // Fifteen digits are the longest id tested as good; "ack id too long" below has sixteen and is
    // refused.
    QTest::newRow("ack 15 digits") << QByteArray("3999999999999999[]") << true << 3 << "/" << 999999999999999LL
                                   << QByteArray("[]");
    QTest::newRow("connect error") << QByteArray(R"(4{"message":"no"})") << true << 4 << "/" << -1LL
                                   << QByteArray(R"({"message":"no"})");
    QTest::newRow("connect error string")
        << QByteArray(R"(4/a,"legacy")") << true << 4 << "/a" << -1LL << QByteArray(R"("legacy")");
    QTest::newRow("disconnect nsp") << QByteArray("1/a,") << true << 1 << "/a" << -1LL << QByteArray();
    QTest::newRow("disconnect root") << QByteArray("1") << true << 1 << "/" << -1LL << QByteArray();
    // nested(2) gives "[[]]". The event's own array adds one level around it, so nested(deepest -
    // 1) lands exactly on the limit and nested(deepest) goes one past it.
    const auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
    const int deepest = SocketIo::kMaxJsonDepth;
    QTest::newRow("event nested as deep as allowed") << "2[\"ev\"," + nested(deepest - 1) + "]" << true << 2 << "/"
                                                     << -1LL << "[\"ev\"," + nested(deepest - 1) + "]";
    // Far more brackets than the limit allows, but all inside a string, so they must not count as
    // nesting. The escaped quote before the brace must not end the string either; a scan that
    // ignored the backslash would take the brace for an opened object.
    const QByteArray brackets = "[\"ev\",\"" + QByteArray(3 * deepest, '[') + "\\\"{\"]";
    QTest::newRow("brackets inside a string") << "2" + brackets << true << 2 << "/" << -1LL << brackets;

    // A row must fill all the columns, so the last four get fillers. decode() returns before it
    // fetches them when a row is invalid.
    const auto bad = [](const char* name, const QByteArray& input) {
        QTest::newRow(name) << input << false << 0 << QString() << -1LL << QByteArray();
    };
    bad("empty", "");
    bad("unknown type", "9");
    bad("letter type", "x[]");
    // Binary packets are refused even when well formed, as there is no support for the attachments
    // that would follow.
    bad("binary event", R"(51-["f",{"_placeholder":true,"num":0}])");
    bad("binary ack", R"(61-[{"_placeholder":true,"num":0}])");
    bad("event without payload", "2");
    bad("event broken json", "2[");
    // An event payload has to be an array that is not empty and starts with a string, the event
    // name. This row and the two after it each break one part of that rule.
    bad("event object", "2{}");
    bad("event empty array", "2[]");
    bad("event name not string", "2[1]");
    bad("event nsp only", "2/a");
    bad("ack without id", "3[]");
    // The 1 is taken as the ack id, which leaves nothing for the payload.
    bad("ack without payload", "31");
    bad("ack object", "31{}");
    bad("ack id too long", "31234567890123456[]");
    // Refused when received, although encode() expects a bare "0" for a connect packet that is
    // sent. The check at the end of encode() allows for that difference.
    bad("connect without payload", "0");
    bad("connect array", "0[]");
    bad("disconnect with payload", "1/a,{}");
    // A connect error may carry an object or a string, as the valid rows show, but not an array.
    bad("connect error array", "4/a,[]");
    bad("trailing garbage", R"(2["ev"]x)");
    // The byte 0xff can't occur in UTF-8, so the text is refused although its brackets and quotes
    // match.
    bad("invalid utf8", QByteArray("2[\"\xff\"]"));
    bad("event nested too deep", "2[\"ev\"," + nested(deepest) + "]");
    // Deep enough to exhaust the stack of a parser that recurses without a limit, so the depth has
    // to be checked before such a parser sees the text.
    bad("event nested far too deep", "2[\"ev\"," + nested(200000) + "]");
    bad("unclosed nesting far too deep", "2[\"ev\"," + QByteArray(200000, '{'));
}

void TestSocketIoPacket::decode()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, valid);
    QString error;
    const auto packet = SocketIo::Decode(input, &error);
    QCOMPARE(packet.has_value(), valid);
    if (!valid) {
        // A refusal has to come with a reason, not just an empty result.
        QVERIFY(!error.isEmpty());
        return;
    }
    QFETCH(int, type);
    QFETCH(QString, nsp);
    QFETCH(qint64, id);
    QFETCH(QByteArray, data);
    QCOMPARE(int(packet->type), type);
    QCOMPARE(packet->nsp, nsp);
    // Presence is compared before the value, so that the optional is not dereferenced when it is
    // empty.
    QCOMPARE(packet->id.has_value(), id >= 0);
    if (id >= 0)
        QCOMPARE(qint64(*packet->id), id);
    QCOMPARE(packet->data.has_value(), !data.isEmpty());
    // The comparison is on the exact text, so the expected payloads are written without spaces and
    // with their keys in the original order.
    if (packet->data)
        QCOMPARE(packet->data->Json(), data);
}

void TestSocketIoPacket::encode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("nsp");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("connect root") << 0 << "/" << -1LL << QByteArray() << QByteArray("0");
    QTest::newRow("connect root auth") << 0 << "/" << -1LL << QByteArray(R"({"token":"t"})")
                                       << QByteArray(R"(0{"token":"t"})");
    QTest::newRow("connect nsp auth") << 0 << "/hi_low" << -1LL << QByteArray(R"({"token":"t"})")
                                      << QByteArray(R"(0/hi_low,{"token":"t"})");
    QTest::newRow("disconnect nsp") << 1 << "/a" << -1LL << QByteArray() << QByteArray("1/a,");
    // The keys stand as b, then a, on purpose: a payload that sorted its keys on the way would
    // fail here.
    QTest::newRow("event") << 2 << "/" << -1LL << QByteArray(R"(["ev",{"b":1,"a":2}])")
                           << QByteArray(R"(2["ev",{"b":1,"a":2}])");
    // Id 0 must be written out, not dropped as if there were none.
    QTest::newRow("event ack 0") << 2 << "/a" << 0LL << QByteArray(R"(["ev"])") << QByteArray(R"(2/a,0["ev"])");
    QTest::newRow("event unicode") << 2 << "/" << 5LL << QByteArray(R"(["ev","नमस्ते"])")
                                   << QByteArray(R"(25["ev","नमस्ते"])");
}

void TestSocketIoPacket::encode()
{
    QFETCH(int, type);
    QFETCH(QString, nsp);
    QFETCH(qint64, id);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    SocketIo::Packet packet;
    // The table holds the type as the digit used on the wire, so the cast relies on the enum
    // having the same values.
    packet.type = PacketType(type);
    packet.nsp = nsp;
    if (id >= 0)
        packet.id = quint64(id);
    if (!data.isEmpty())
        packet.data = JsonValue::Parse(data);
    const QByteArray encoded = SocketIo::Encode(packet);
    QCOMPARE(encoded, expected);
    // What we send, we read back the same way.
    const auto decoded = SocketIo::Decode(encoded, nullptr);
    // A connect packet without payload encodes to "0", which Decode refuses, so the read-back is
    // skipped for it.
    if (decoded) {
        QCOMPARE(decoded->nsp, nsp);
        QCOMPARE(decoded->id.has_value(), id >= 0);
    }
}

void TestSocketIoPacket::handshake_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<qint64>("timeout");

    // Keys the decoder has no use for may be present, and the next row shows that maxPayload may
    // be missing.
    QTest::newRow("full")
        << QByteArray(R"({"sid":"s","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})")
        << true << 25000LL << 20000LL;
    QTest::newRow("no max payload") << QByteArray(R"({"sid":"s","pingInterval":1,"pingTimeout":2})") << true << 1LL
                                    << 2LL;
    QTest::newRow("no sid") << QByteArray(R"({"pingInterval":1,"pingTimeout":2})") << false << 0LL << 0LL;
    QTest::newRow("empty sid") << QByteArray(R"({"sid":"","pingInterval":1,"pingTimeout":2})") << false << 0LL << 0LL;
    // The interval must be above zero. The rows below also refuse a negative timeout, a number
    // given as a string and a fraction such as 1.5.
    QTest::newRow("zero interval") << QByteArray(R"({"sid":"s","pingInterval":0,"pingTimeout":2})") << false << 0LL
                                   << 0LL;
    QTest::newRow("negative timeout") << QByteArray(R"({"sid":"s","pingInterval":1,"pingTimeout":-2})") << false << 0LL
                                      << 0LL;
    QTest::newRow("string timeout") << QByteArray(R"({"sid":"s","pingInterval":1,"pingTimeout":"2"})") << false << 0LL
                                    << 0LL;
    QTest::newRow("fraction interval") << QByteArray(R"({"sid":"s","pingInterval":1.5,"pingTimeout":2})") << false
                                       << 0LL << 0LL;
    QTest::newRow("array") << QByteArray("[]") << false << 0LL << 0LL;
    QTest::newRow("broken") << QByteArray("{") << false << 0LL << 0LL;
}

void TestSocketIoPacket::handshake()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, valid);
    const auto handshake = SocketIo::DecodeHandshake(input, nullptr);
    QCOMPARE(handshake.has_value(), valid);
    if (valid) {
        QFETCH(qint64, interval);
        QFETCH(qint64, timeout);
        QCOMPARE(handshake->pingIntervalMs, interval);
        QCOMPARE(handshake->pingTimeoutMs, timeout);
    }
}

void TestSocketIoPacket::reconnectDelay_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("random");
    QTest::addColumn<int>("expected");

    constexpr int maxInt = std::numeric_limits<int>::max();
    QTest::newRow("no randomisation") << 1000 << 0.0 << 0.9 << 1000;
    // The factor sets the spread to each side: 1000 * 0.5 = 500, so the result runs from 500 to
    // 1500. Random 0 gives the low end and 0.5 the middle.
    QTest::newRow("lowest") << 1000 << 0.5 << 0.0 << 500;
    QTest::newRow("middle") << 1000 << 0.5 << 0.5 << 1000;
    // 500 + 0.999999 * 1000 is 1499.999, so 1500 is reached only by rounding, not by cutting off
    // the fraction.
    QTest::newRow("highest") << 1000 << 0.5 << 0.999999 << 1500;
    // With the factor taken as 5 the low end would be 1000 - 5000, a negative wait; capped at 0.5
    // it is 500.
    QTest::newRow("factor capped at 0.5") << 1000 << 5.0 << 0.0 << 500;
    QTest::newRow("negative factor") << 1000 << -1.0 << 0.0 << 1000;
    // The result is at least 1 ms, also for a zero or negative delay.
    QTest::newRow("zero delay") << 0 << 0.5 << 0.0 << 1;
    QTest::newRow("negative delay") << -5 << 0.0 << 0.0 << 1;
    // About 1.5 times the largest int does not fit an int, so the value must be limited before it
    // is converted.
    QTest::newRow("largest delay does not wrap") << maxInt << 0.5 << 0.999999 << maxInt;
    QTest::newRow("random out of range") << 1000 << 0.5 << 7.0 << 1500;
    // NaN fails every comparison, so an ordinary range check would let it through; the middle of
    // the range is expected instead.
    QTest::newRow("random not a number") << 1000 << 0.5 << std::numeric_limits<double>::quiet_NaN() << 1000;
}

void TestSocketIoPacket::reconnectDelay()
{
    QFETCH(int, delay);
    QFETCH(double, factor);
    QFETCH(double, random);
    QFETCH(int, expected);
    SocketIoOptions options;
    options.reconnectionDelayMs = delay;
    options.randomizationFactor = factor;
    QCOMPARE(SocketIoConnection::ReconnectDelayMs(options, random), expected);
}

void TestSocketIoPacket::endpointUrl_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // The scheme turns from http to ws, or from https to wss in the next row; an address that is
    // already ws stays as it is.
    QTest::newRow("http") << "http://127.0.0.1:5141"
                          << "/socket.io/"
                          << "ws://127.0.0.1:5141/socket.io/?EIO=4&transport=websocket";
    QTest::newRow("https") << "https://play.example.com"
                           << "/socket.io/"
                           << "wss://play.example.com/socket.io/?EIO=4&transport=websocket";
    QTest::newRow("ws kept") << "ws://host:1"
                             << "/socket.io/"
                             << "ws://host:1/socket.io/?EIO=4&transport=websocket";
    // Only scheme, host and port of the base survive: "/x", "?y=1" and "#z" are dropped. The path
    // also gains the leading slash it lacks here.
    QTest::newRow("base path and query replaced") << "http://host/x?y=1#z"
                                                  << "socket.io/"
                                                  << "ws://host/socket.io/?EIO=4&transport=websocket";
}

void TestSocketIoPacket::endpointUrl()
{
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    SocketIoOptions options;
    options.baseUrl = QUrl(base);
    options.path = path;
    QCOMPARE(SocketIoConnection::EndpointUrl(options).toString(), expected);
}

// Needs only a core application, so the tests run without a display. The moc file is included
// below because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSocketIoPacket)
#include "tst_socketio_packet.moc"
