// Frame pacing at the table: a recorded seven-player round (bench/rounds/seven-player-round.jsonl:
// the table's creation, the countdown, the boot, the deal, every player looking, ten chaal bets,
// an accepted side show, packs, a show, the finish and the reset) replayed into the table screen
// of the app's own window, offscreen with the software renderer, at 60 frames a second.
//
//   frame_pacing [smoke] [recording]
//
// Each frame takes the Socket.IO frames that arrived during it through the packet decoders into
// the game namespace's handlers, steps the one Clock by 1/60 s and the QML animations by as much,
// and draws the window; its time runs from the first of these to the window's frame being shown.
// The peer is the same replay into a table with animations switched off: on a frame that brings
// pushes the clock and the QML animations run at once up to the next push (in steps of a quarter
// second), so every flight, deal and timer ends before it is drawn and the frames in between draw
// an unchanged table. Targets: no frame above 33 ms and the 99th percentile under 16.7 ms.
// "smoke" replays the first two seconds once in each mode.

#include "BenchSupport.h"

#include "table_round/RoundFixture.h"

#include "art/AppFonts.h"
#include "art/GameArt.h"
#include "core/DebugLog.h"
#include "net/EventResponse.h"
#include "net/socketio/SocketIoPacket.h"
#include "services/LoginSession.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kCatchUpSeconds = 0.25;
constexpr double kTailSeconds = 1.0;
constexpr double kSmokeSeconds = 2.0;

struct Recording
{
    QString ownPlayerId;
    QString nsp;
    JoinRoomResponse join;
    struct Frame
    {
        double at = 0;
        QByteArray frame;
    };
    std::vector<Frame> frames;

    static Recording Load(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            Bench::Fail(QStringLiteral("cannot read %1").arg(path));
        Recording recording;
        bool first = true;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.isEmpty())
                continue;
            const Json json = Json::parse(line.toStdString(), nullptr, false);
            if (!json.is_object())
                Bench::Fail(QStringLiteral("a line of %1 is not a JSON object").arg(path));
            if (first) {
                first = false;
                recording.ownPlayerId = QString::fromStdString(json.value("ownPlayerId", ""));
                recording.nsp = QStringLiteral("/") + QString::fromStdString(json.value("namespace", ""));
                const auto join = Ack::Decode<JoinRoomResponse>(Json::array({json.value("join", "")}));
                if (!join || !join->IsSuccess())
                    Bench::Fail(QStringLiteral("the recording's join did not decode"));
                recording.join = join->result;
                continue;
            }
            recording.frames.push_back({json.value("at", 0.0), QByteArray::fromStdString(json.value("frame", ""))});
        }
        if (recording.frames.empty())
            Bench::Fail(QStringLiteral("%1 holds no frames").arg(path));
        return recording;
    }
};

// The QML animations' time, stepped with the frames instead of following the wall clock.
class SteppedAnimationDriver : public QAnimationDriver
{
public:
    void Step(double seconds)
    {
        m_micros += std::llround(seconds * 1e6);
        advance();
    }
    qint64 elapsed() const override { return m_micros / 1000; }

private:
    qint64 m_micros = 0;
};

struct Replay
{
    std::vector<double> frameMs;
    int pushes = 0;
    // The worst frame: its time, when it came in the round and the pushes it took.
    double worstMs = 0;
    double worstAt = 0;
    QStringList worstPushes;
};

// A frame off the wire into the game namespace's handlers, the way the connection hands it on.
QString Deliver(RecordingSocket* socket, const QByteArray& frame, const QString& nsp)
{
    const auto engine = SocketIo::DecodeEngine(frame, nullptr);
    if (!engine || engine->type != SocketIo::EnginePacketType::Message)
        Bench::Fail(QStringLiteral("a recorded frame is no Engine.IO message"));
    const auto packet = SocketIo::Decode(engine->data, nullptr);
    if (!packet || packet->type != SocketIo::PacketType::Event || packet->nsp != nsp || !packet->data)
        Bench::Fail(QStringLiteral("a recorded frame is no event of %1").arg(nsp));
    const JsonArguments args(*packet->data);
    const QString event = args.At(0).Text();
    socket->Fire(event, JsonArguments(*packet->data, 1));
    return event;
}

Replay Run(const Recording& recording, bool animated, double seconds)
{
    RoundFixture f(recording.join.noOfPlayers);
    f.net.user.SetPlayerId(recording.ownPlayerId);
    f.net.table.FillFromJoin(LoginSession::JoinFillOf(recording.join));
    f.net.api->SetGameSocket(recording.nsp.mid(1));
    f.clock.SetStepSeconds(kFrameSeconds);

    SteppedAnimationDriver driver;
    driver.install();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    GameArt::RegisterImageProviders(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Velmora/Main.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        Bench::Fail(QStringLiteral("the app's window did not load"));
    int swapped = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { ++swapped; });

    // Draws one frame and waits for it to be shown.
    const auto draw = [&] {
        const int before = swapped;
        window->update();
        Bench::WaitFor([&] { return swapped > before; }, "a frame", 30);
    };

    // What the composition root's dealer gallery and version label give the table in the app.
    const auto& dealers = f.ui.dealerStoreDataList;
    if (!dealers.isEmpty())
        f.game->SetDealerSprite(dealers.value(recording.join.dealerPic, dealers.first()).sprite);
    f.ui.txtCurrentAppVersion->SetText(QStringLiteral("v" VELMORA_VERSION));
    f.game->Show();
    RecordingSocket* socket = f.net.Socket(recording.nsp);
    if (!socket)
        Bench::Fail(QStringLiteral("the table did not open %1").arg(recording.nsp));
    for (int i = 0; i < 10; ++i) {
        f.clock.Tick(kFrameSeconds);
        driver.Step(kFrameSeconds);
        draw();
    }

    const double end = std::min(seconds, recording.frames.back().at + kTailSeconds);
    const int frameCount = int(std::ceil(end / kFrameSeconds));
    const auto frameOf = [](double at) { return int(std::floor(at / kFrameSeconds)); };
    Replay replay;
    replay.frameMs.reserve(std::size_t(frameCount));
    std::size_t next = 0;
    for (int frame = 0; frame < frameCount; ++frame) {
        QElapsedTimer timer;
        timer.start();
        const std::size_t firstPush = next;
        QStringList events;
        while (next < recording.frames.size() && frameOf(recording.frames[next].at) <= frame) {
            events.append(Deliver(socket, recording.frames[next].frame, recording.nsp));
            ++next;
        }
        replay.pushes += int(next - firstPush);
        if (animated) {
            f.clock.Tick(kFrameSeconds);
            driver.Step(kFrameSeconds);
        } else if (next > firstPush) {
            const int until =
                next < recording.frames.size() ? std::min(frameOf(recording.frames[next].at), frameCount) : frameCount;
            for (double left = (until - frame) * kFrameSeconds; left > 1e-9; left -= kCatchUpSeconds) {
                const double stepSeconds = std::min(left, kCatchUpSeconds);
                f.clock.Tick(stepSeconds);
                driver.Step(stepSeconds);
            }
        }
        draw();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (replay.frameMs.empty() || ms > replay.worstMs) {
            replay.worstMs = ms;
            replay.worstAt = frame * kFrameSeconds;
            replay.worstPushes = events;
        }
        replay.frameMs.push_back(ms);
    }
    driver.uninstall();
    return replay;
}

void Report(Bench::Report& report, const char* mode, const Replay& replay, const Bench::Percentiles& p)
{
    report.Section(QStringLiteral("%1: %2 frames, %3 pushes")
                       .arg(QLatin1String(mode))
                       .arg(replay.frameMs.size())
                       .arg(replay.pushes));
    report.Row("frame time, median", p.median, "ms");
    report.Row("frame time, 99th percentile", p.p99, "ms");
    report.Row("frame time, worst", p.worst, "ms");
    const auto over =
        std::count_if(replay.frameMs.begin(), replay.frameMs.end(), [](double ms) { return ms > 1000.0 / 60.0; });
    report.Row("frames over 16.7 ms", double(over), "");
    std::printf("   worst frame at %.2f s into the round, taking %s\n", replay.worstAt,
                replay.worstPushes.isEmpty() ? "no push" : qPrintable(replay.worstPushes.join(QStringLiteral(", "))));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // A requested frame is delivered at once rather than after the platform's idle wait.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    AppFonts::Apply();
    // Release builds write no debug log; neither does the replay.
    DebugLog::SetEnabled(false);

    const bool smoke = Bench::IsSmoke(argc, argv);
    const int pathArgument = smoke ? 2 : 1;
    const QString path = argc > pathArgument ? QString::fromLocal8Bit(argv[pathArgument])
                                             : Bench::BenchDir() + QStringLiteral("/rounds/seven-player-round.jsonl");
    const Recording recording = Recording::Load(path);
    const double seconds = smoke ? kSmokeSeconds : 1e9;

    const Replay animated = Run(recording, true, seconds);
    const Replay still = Run(recording, false, seconds);
    const auto a = Bench::Percentiles::Of(animated.frameMs);
    const auto s = Bench::Percentiles::Of(still.frameMs);

    Bench::Report report(
        "Frame pacing at the table: a recorded seven-player round, offscreen, software renderer, 60 frames a second");
    Report(report, "animated", animated, a);
    Report(report, "animations off", still, s);
    report.Section(QStringLiteral("ratios"));
    report.Ratio("animated worst frame / 33 ms", a.worst / 33.0, "<= 1.0");
    report.Ratio("animated p99 / 16.7 ms", a.p99 / (1000.0 / 60.0), "<= 1.0");
    report.Row("animated p99 / animations off p99", a.p99 / s.p99, "x");
    report.Row("animated worst / animations off worst", a.worst / s.worst, "x");
    return report.Print();
}
