// Socket.IO round trip and throughput: our client (SocketIoConnection) against the official
// socket.io-client 4.8 on Node, both talking to the official socket.io 4.8 server of
// socketio/echo-server.mjs, with a bare WebSocket echo on the same port as the floor (measured
// from Qt's QWebSocket, the transport under our client, and from Node's `ws`).
//
//   socketio_bench [smoke]
//
// Full run: 20,000 sequential emit-with-ack round trips (median, 99th percentile) and 100,000
// pipelined emits with acks (messages per second, at most 1,000 unanswered), with payloads of
// 100 bytes and 10 kB. "smoke" runs a few hundred of each. Every figure is printed next to its
// ratio to the JavaScript client and to the floor measured in the same run.

#include "BenchSupport.h"

#include "core/json/JsonWriter.h"
#include "net/socketio/SocketIoConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>

namespace {

using Done = std::function<void()>;

// One side of the echo: Send() transmits one message and calls `done` when its answer is back.
class Peer
{
public:
    virtual ~Peer() = default;
    // Returns without waiting for the answer; `done` runs later from the event loop. Several
    // messages may be under way at once, and `done` may itself call Send().
    virtual void Send(Done done) = 0;
};

class OurSocketIoPeer final : public Peer
{
public:
    // The argument is built once here and reused by every Send(), so building it stays out of the
    // measured time. The constructor returns only when the namespace is connected, so callers can
    // send at once.
    OurSocketIoPeer(quint16 port, qsizetype bytes)
        : m_argument(JsonWriter().String(std::string(std::size_t(bytes), 'x')).Take())
    {
        SocketIoOptions options;
        options.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
        options.reconnection = false;
        // The connection is opened by hand below, after the connect handler is in place, so the
        // event cannot come before anyone listens for it.
        options.autoConnect = false;
        m_connection = std::make_unique<SocketIoConnection>(options);
        m_socket = m_connection->Socket(QStringLiteral("/echo"));
        bool connected = false;
        m_socket->On(QStringLiteral("connect"), [&connected](const auto&) { connected = true; });
        m_connection->Open();
        Bench::WaitFor([&connected] { return connected; }, "the Socket.IO connection");
        // The handler holds a reference to the local `connected`, so it has to go before the
        // constructor returns; a later connect event would otherwise write to a dead variable.
        m_socket->Off(QStringLiteral("connect"));
    }

    void Send(Done done) override
    {
        // The acknowledgement's arguments are ignored: its arrival alone counts as the answer.
        m_socket->Emit(QStringLiteral("echo"), m_argument, [done = std::move(done)](const auto&) { done(); });
    }

private:
    const std::string m_argument;
    std::unique_ptr<SocketIoConnection> m_connection;
    // Handed out by m_connection and not deleted here; the peer uses it only while it holds the
    // connection.
    NamespaceSocket* m_socket = nullptr;
};

// The bare echo carries no message id, so answers are matched to callbacks by order alone. This
// works because a WebSocket keeps messages in order and the echo answers each one once.
class BareWebSocketPeer final : public Peer
{
public:
    // The payload is plain ASCII, so its UTF-8 form on the wire has exactly `bytes` bytes.
    BareWebSocketPeer(quint16 port, qsizetype bytes)
        : m_payload(bytes, QLatin1Char('x'))
    {
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString&) {
            // The callback is taken out of the queue before it runs, because it may call Send()
            // and add to the same queue.
            Done done = std::move(m_waiting.front());
            m_waiting.pop_front();
            done();
        });
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/bare").arg(port)));
        Bench::WaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, "the bare WebSocket");
    }

    void Send(Done done) override
    {
        // Queued before sending, so the callback is in place whenever the answer is handled.
        m_waiting.push_back(std::move(done));
        m_socket.sendTextMessage(m_payload);
    }

private:
    const QString m_payload;
    QWebSocket m_socket;
    std::deque<Done> m_waiting;
};

// Keeps exactly one message under way: each answer stores its sample and then sends the next
// message. `count` must be at least 1, since the first message goes out unconditionally and the
// wait needs an exact match.
std::vector<double> RoundTrips(Peer& peer, int count)
{
    std::vector<double> samplesUs;
    samplesUs.reserve(std::size_t(count));
    QElapsedTimer clock;
    // The callbacks refer to this function and the other locals by reference. That is sound
    // because WaitFor() below holds this stack frame until the last answer has come.
    std::function<void()> next = [&] {
        clock.start();
        peer.Send([&] {
            // The time is read before next() restarts the shared clock.
            samplesUs.push_back(double(clock.nsecsElapsed()) / 1000.0);
            if (int(samplesUs.size()) < count)
                next();
        });
    };
    next();
    Bench::WaitFor([&] { return int(samplesUs.size()) == count; }, "the round trips");
    return samplesUs;
}

// Returns the seconds from the first send to the last answer, with at most `window` messages
// unanswered. `window` must be at least 1, or nothing is ever sent.
double PipelinedSeconds(Peer& peer, int count, int window)
{
    int sent = 0;
    int answered = 0;
    // Declared empty first because onAnswer and pump refer to each other; it is assigned before
    // anything is sent.
    std::function<void()> pump;
    const Done onAnswer = [&] {
        ++answered;
        if (answered < count)
            pump();
    };
    pump = [&] {
        // With a window of 1000, the first call sends 1000 messages. Each answer then brings the
        // number under way to 999, and the loop sends one more, until `count` have gone out; the
        // remaining answers find nothing to send.
        while (sent < count && sent - answered < window) {
            ++sent;
            peer.Send(onAnswer);
        }
    };
    QElapsedTimer clock;
    clock.start();
    pump();
    Bench::WaitFor([&] { return answered == count; }, "the pipelined messages");
    return double(clock.nsecsElapsed()) / 1e9;
}

// Blocks until the script exits. Output that is not a JSON object gives an empty object; for a
// round-trip run that means no samples, and Percentiles::Of then ends the benchmark.
QJsonObject RunJsClient(quint16 port, const char* kind, const char* mode, int count, qsizetype bytes, int window)
{
    const QByteArray out = Bench::RunNode(Bench::BenchDir() + QStringLiteral("/socketio/js-client.mjs"),
                                          {QString::number(port), QString::fromLatin1(kind), QString::fromLatin1(mode),
                                           QString::number(count), QString::number(bytes), QString::number(window)});
    return QJsonDocument::fromJson(out).object();
}

std::vector<double> Samples(const QJsonObject& result)
{
    std::vector<double> samples;
    for (const QJsonValue& value : result.value(QStringLiteral("samplesUs")).toArray())
        samples.push_back(value.toDouble());
    return samples;
}

// The echo server's main-thread CPU time per message between one call of NextUs() and the next
// (from construction for the first): what the server itself adds to every round trip.
class ServerCpu
{
public:
    // Takes the first reading at once, so construct it after any warm-up and right before the
    // messages to be counted. `server` is kept by reference and must outlive this object.
    ServerCpu(const Bench::NodeProcess& server, int messages)
        : m_server(server)
        , m_messages(messages)
        , m_last(server.MainThreadCpuSeconds())
    { }

    double NextUs()
    {
        const double now = m_server.MainThreadCpuSeconds();
        // If the CPU time rises by 1.2 s over 20,000 messages, the result is 60 us. The kernel
        // counts in clock ticks: at 100 ticks a second, one tick is 0.5 us per message over 20,000
        // messages but 50 us over 200, so smoke figures are coarse.
        const double us = now < 0 || m_last < 0 ? std::nan("") : (now - m_last) * 1e6 / double(m_messages);
        // Stored even when the reading failed, so one failed reading makes both this figure and
        // the next NaN.
        m_last = now;
        return us;
    }

private:
    const Bench::NodeProcess& m_server;
    const int m_messages;
    double m_last;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool smoke = Bench::IsSmoke(argc, argv);
    const int roundTrips = smoke ? 200 : 20000;
    const int pipelined = smoke ? 500 : 100000;
    const int window = 1000;

    // Declared outside the loop, so one server process serves every measurement and outlives all
    // the peers. Its constructor returns once the port is known.
    Bench::NodeProcess server(Bench::BenchDir() + QStringLiteral("/socketio/echo-server.mjs"), {});
    const quint16 port = server.Port();

    Bench::Report report("Socket.IO round trip and throughput, loopback, socket.io 4.8 server");
    for (const qsizetype bytes : {qsizetype(100), qsizetype(10240)}) {
        const QString size =
            bytes < 1024 ? QStringLiteral("%1 B").arg(bytes) : QStringLiteral("%1 kB").arg(bytes / 1024);
        // Against the JavaScript client: round-trip median at most 0.5x at 100 B and 0.8x at
        // 10 kB, throughput at least 1.2x at 100 B and 1.0x at 10 kB.
        const bool small = bytes < 1024;
        {
            // Both peers live only in this block, so their connections are gone before the
            // throughput block opens its own.
            OurSocketIoPeer ours(port, bytes);
            BareWebSocketPeer floor(port, bytes);
            RoundTrips(ours, roundTrips / 10); // warm-up
            RoundTrips(floor, roundTrips / 10);
            // Created after the warm-up, so the server's work for those messages is not counted.
            ServerCpu cpu(server, roundTrips);
            const Bench::Percentiles our = Bench::Percentiles::Of(RoundTrips(ours, roundTrips));
            // Each reading has to follow its own run directly, because NextUs() charges everything
            // since the previous reading to the run just finished.
            const double ourServerUs = cpu.NextUs();
            const Bench::Percentiles qtFloor = Bench::Percentiles::Of(RoundTrips(floor, roundTrips));
            const double qtFloorServerUs = cpu.NextUs();
            const Bench::Percentiles js =
                Bench::Percentiles::Of(Samples(RunJsClient(port, "socketio", "rtt", roundTrips, bytes, 1)));
            // Covers the script's whole run, so the server's work to accept that client's
            // connection is spread over the messages too. Our own peers connected before the first
            // reading.
            const double jsServerUs = cpu.NextUs();
            const Bench::Percentiles jsFloor =
                Bench::Percentiles::Of(Samples(RunJsClient(port, "bare", "rtt", roundTrips, bytes, 1)));
            const double jsFloorServerUs = cpu.NextUs();

            report.Section(
                QStringLiteral("round trip, %1 payload, %2 sequential emits with ack (us)").arg(size).arg(roundTrips));
            report.Row("ours, median", our.median, "us");
            report.Row("ours, 99th percentile", our.p99, "us");
            report.Row("socket.io-client 4.8, median", js.median, "us");
            report.Row("socket.io-client 4.8, 99th percentile", js.p99, "us");
            report.Row("bare QWebSocket floor, median", qtFloor.median, "us");
            report.Row("bare ws (Node) floor, median", jsFloor.median, "us");
            report.Row("server CPU per round trip, ours", ourServerUs, "us");
            report.Row("server CPU per round trip, socket.io-client", jsServerUs, "us");
            report.Row("server CPU per round trip, QWebSocket floor", qtFloorServerUs, "us");
            report.Row("server CPU per round trip, ws floor", jsFloorServerUs, "us");
            report.Ratio("ours / socket.io-client, median", our.median / js.median, small ? "<= 0.5" : "<= 0.8");
            report.Ratio("ours / socket.io-client, p99", our.p99 / js.p99, "<= 1.0");
            report.Ratio("ours / QWebSocket floor, median", our.median / qtFloor.median, "<= 1.5");
            report.Ratio("ours / ws floor, median", our.median / jsFloor.median, "<= 1.5");
        }
        {
            OurSocketIoPeer ours(port, bytes);
            BareWebSocketPeer floor(port, bytes);
            ServerCpu cpu(server, pipelined);
            // Messages divided by seconds: 100,000 in 2.5 s is 40,000 msg/s.
            const double our = pipelined / PipelinedSeconds(ours, pipelined, window);
            const double ourServerUs = cpu.NextUs();
            const double qtFloor = pipelined / PipelinedSeconds(floor, pipelined, window);
            // The value is not printed, but the call is needed: it moves the starting point
            // forward, so the floor's server time is not charged to the JavaScript client below.
            cpu.NextUs();
            // Uses the duration the script reports, not the life of the process, which would
            // include starting Node.
            const double js = pipelined / RunJsClient(port, "socketio", "pipe", pipelined, bytes, window)
                                              .value(QStringLiteral("seconds"))
                                              .toDouble();
            const double jsServerUs = cpu.NextUs();
            const double jsFloor =
                pipelined /
                RunJsClient(port, "bare", "pipe", pipelined, bytes, window).value(QStringLiteral("seconds")).toDouble();

            report.Section(QStringLiteral("throughput, %1 payload, %2 pipelined emits with ack (messages/s)")
                               .arg(size)
                               .arg(pipelined));
            report.Row("ours", our, "msg/s");
            report.Row("socket.io-client 4.8", js, "msg/s");
            report.Row("bare QWebSocket floor", qtFloor, "msg/s");
            report.Row("bare ws (Node) floor", jsFloor, "msg/s");
            report.Row("server CPU per message, ours", ourServerUs, "us");
            report.Row("server CPU per message, socket.io-client", jsServerUs, "us");
            // Throughput is better when higher, so these targets are lower bounds, unlike the
            // round-trip ones.
            report.Ratio("ours / socket.io-client", our / js, small ? ">= 1.2" : ">= 1.0");
            // 0.67 is about 1 / 1.5, so this allows roughly one and a half times the floor's time
            // per message, in line with the round-trip bound.
            report.Ratio("ours / QWebSocket floor", our / qtFloor, ">= 0.67");
            report.Ratio("ours / ws floor", our / jsFloor, ">= 0.67");
        }
    }
    return report.Print();
}
