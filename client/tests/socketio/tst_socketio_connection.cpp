// Our Socket.IO client against the socket.io 4.8 server from npm (and a bare WebSocket server
// for malformed frames), each started by the test from the fixtures folder.
#include "TestPaths.h"

#include "net/socketio/SocketIoConnection.h"
#include "support/JsonBridge.h"

#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// The elements of a JSON array as the arguments of an emit.
std::string Arguments(const Json& array)
{
    // Cuts the outer brackets: ["a",1] becomes "a",1 and [] becomes an empty text. The argument
    // has to be an array, since the first and last characters are removed unseen.
    const std::string text = TextOf(array);
    return text.substr(1, text.size() - 2);
}

const QString kFixtures = QStringLiteral(VELMORA_SOURCE_DIR "/client/tests/socketio/fixtures/");
// An upper bound, not a pause: the waits that use it end as soon as their condition holds.
constexpr int kNetTimeoutMs = 10000;

// Watched together on the root socket, so that a test comparing the whole event list also notices
// an event that should not have come.
const QStringList kRootEvents = {
    "connect",      "connecting",        "disconnect",       "reconnect",
    "reconnecting", "reconnect_attempt", "reconnect_failed", "error",
};

// A fixture script run by node; it prints "LISTENING <port>" once it accepts connections.
class NodeServer
{
public:
    ~NodeServer() { Kill(); }

    // Starts the script and blocks until it has announced its port. Script and arguments are kept
    // for Restart. With port 0 no "--port" is passed and the script's own choice is read back. The
    // result is false if node does not start, the line is late or malformed, or the port is 0.
    bool Start(const QString& script, const QStringList& args = {}, quint16 port = 0)
    {
        m_script = script;
        m_args = args;
        m_process = std::make_unique<QProcess>();
        // Errors of the script go straight to the test's own error output, which leaves standard
        // output to the "LISTENING" line and what follows it.
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VELMORA_NODE_MODULES", VELMORA_NODE_MODULES);
        m_process->setProcessEnvironment(env);
        QStringList arguments{kFixtures + script};
        arguments << args;
        if (port != 0)
            arguments << "--port" << QString::number(port);
        m_process->start("/usr/bin/node", arguments);
        if (!m_process->waitForStarted(5000))
            return false;
        QByteArray out;
        QDeadlineTimer deadline(kNetTimeoutMs);
        // The line can arrive in pieces, so reading goes on until a newline is there. The waits
        // share one deadline instead of each getting the full time.
        while (!out.contains('\n') && !deadline.hasExpired()) {
            if (!m_process->waitForReadyRead(int(deadline.remainingTime())))
                break;
            out += m_process->readAllStandardOutput();
        }
        const QList<QByteArray> words = out.trimmed().split(' ');
        if (words.size() != 2 || words[0] != "LISTENING")
            return false;
        // A second word that is not a number converts to 0 and is refused by the check that
        // follows.
        m_port = quint16(words[1].toUInt());
        return m_port != 0;
    }

    // Reuses the port read at the first start, so a client that keeps retrying its old URL finds
    // the new process.
    bool Restart() { return Start(m_script, m_args, m_port); }

    // Ends the process without letting the script shut down in order, as in a crash. Waiting for
    // the end frees the port for a restart. A second call does nothing, and output not read before
    // is lost.
    void Kill()
    {
        if (!m_process)
            return;
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
    }

    QUrl Url(const QString& scheme = "http") const
    {
        return QUrl(QString("%1://127.0.0.1:%2").arg(scheme).arg(m_port));
    }
    // What the script printed after its "LISTENING" line.
    QByteArray Output() { return m_process ? m_process->readAllStandardOutput() : QByteArray(); }

private:
    QString m_script;
    QStringList m_args;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
};

// Records the events of sockets in arrival order, as "name" or "/nsp name".
struct Recorder
{
    // One list for all watched sockets, so the order between the events of different namespaces
    // can be compared too.
    QStringList events;
    // One entry per arrival: args[key][0] belongs to the first event of that name, and last() to
    // the latest.
    QMap<QString, QList<Json>> args;

    // Events of the root socket are stored under their bare name, others as in "/hi_low connect".
    // The handlers keep a pointer to the recorder, so it must outlive the connection: the tests
    // declare it first. Calling this again for the same socket adds further names.
    void Watch(NamespaceSocket* socket, const QStringList& names)
    {
        const QString prefix = socket->Namespace() == "/" ? QString() : socket->Namespace() + ' ';
        for (const QString& name : names) {
            socket->On(name, [this, key = prefix + name](const JsonArguments& aArgs) {
                const Json a = ToJson(aArgs);
                events << key;
                args[key] << a;
            });
        }
    }
    // Matches the whole key, so "disconnect" counts the root's events and not those stored as
    // "/hi_low disconnect".
    int Count(const QString& key) const { return events.count(key); }
};

// The answer of an emit with acknowledgement, once it has arrived.
struct Reply
{
    bool done = false;
    Json args;
};

// Returns at once, and the caller polls done from the event loop. The reply is shared with the
// handler, so it stays valid even if a failed check leaves the test before the answer comes.
std::shared_ptr<Reply> Call(NamespaceSocket* socket, const QString& event, const Json& args = Json::array())
{
    auto reply = std::make_shared<Reply>();
    socket->Emit(event, Arguments(args), [reply](const JsonArguments& aArgs) {
        const Json a = ToJson(aArgs);
        reply->done = true;
        reply->args = a;
    });
    return reply;
}

// Binding to port 0 lets the system pick a free port. The probe closes on return, so a connection
// tried there is refused until a server is started on that port.
quint16 UnusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// Each test runs a server of its own where it needs one, builds a connection on the stack and lets
// the event loop turn until the expected state is reached. What the client reports is checked
// three ways: events in a Recorder, answers from the server script about what it saw, and log
// lines.
class TestSocketIoConnection : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void connectsAndAnswersHeartbeat();
    void namespacesShareOneConnection();
    void acknowledgementsInAnyOrder();
    void serverPushedEvents();
    void handshakeAuth();
    void refusedNamespaceIsNotRetried();
    void emitsWaitForTheNamespaceConnect();
    void serverDisconnectsOneNamespace();
    void leavingWhileConnectIsPending();
    void oversizedEmitKeepsTheConnection();
    void oversizedMessageEndsTheConnection();
    void reconnectsAfterServerRestart();
    void serverKeptDownFailsOnceAndOpenRetries();
    void serverKeptDownAtDefaultTimings();
    void silentServerIsDetected();
    void closeStopsReconnection();
    void garbageFramesAreDropped();
    void handlerMayDestroyTheConnection();
    void tlsCertificateIsVerified();

private:
    // A short delay and no random spread keep the retries quick and evenly predictable. The logger
    // writes to a member of the test object, which outlives the connections local to the tests.
    SocketIoOptions Options(const QUrl& url, int delayMs = 100)
    {
        SocketIoOptions options;
        options.baseUrl = url;
        options.reconnectionDelayMs = delayMs;
        options.randomizationFactor = 0;
        options.logger = [this](const QString& line) { m_log << line; };
        return options;
    }

    NodeServer m_server;
    QStringList m_log;
};

// The log is shared by the tests, and some count matching lines, so each has to start with an
// empty one.
void TestSocketIoConnection::init()
{
    m_log.clear();
}

// Also runs after a failed check has left a test early, so no server process is carried into the
// next test.
void TestSocketIoConnection::cleanup()
{
    m_server.Kill();
}

void TestSocketIoConnection::connectsAndAnswersHeartbeat()
{
    // The server pings every 100 ms and closes the connection on a late pong or on a ping
    // from the client, so a connection that stays up answers pongs and sends no pings.
    QVERIFY(m_server.Start("socketio-server.mjs", {"--ping-interval", "100", "--ping-timeout", "500"}));
    Recorder rec;
    SocketIoConnection connection(Options(m_server.Url()));
    NamespaceSocket* root = connection.Socket("/");
    rec.Watch(root, kRootEvents);
    QList<QThread*> callbackThreads;
    // Handlers added after Socket() are still in time, because the connection only makes progress
    // once the event loop runs.
    root->On("connect", [&](const JsonArguments&) { callbackThreads << QThread::currentThread(); });
    QVERIFY(!root->IsConnected());
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected(), kNetTimeoutMs);
    QCOMPARE(rec.events, QStringList({"connecting", "connect"}));
    // About fifteen ping intervals, and three times the ping timeout: a missing pong would have
    // shown up as a "disconnect" by now.
    QTest::qWait(1500);
    QCOMPARE(rec.events, QStringList({"connecting", "connect"}));
    root->Emit("echo", Arguments(Json::array({"still", "here"})), [&](const JsonArguments& argsArgs) {
        const Json args = ToJson(argsArgs);
        callbackThreads << QThread::currentThread();
        QCOMPARE(args, Json::array({"still", "here"}));
    });
    QTRY_COMPARE_WITH_TIMEOUT(callbackThreads.size(), 2, kNetTimeoutMs);
    // One entry is from the "connect" handler and one from the acknowledgement. Both must run on
    // the thread that owns the connection, so handlers need no locking.
    QCOMPARE(callbackThreads, QList<QThread*>({QThread::currentThread(), QThread::currentThread()}));
}

void TestSocketIoConnection::namespacesShareOneConnection()
{
    QVERIFY(m_server.Start("socketio-server.mjs"));
    SocketIoConnection connection(Options(m_server.Url()));
    NamespaceSocket* root = connection.Socket("/");
    NamespaceSocket* highLow = connection.Socket("/hi_low");
    // A name without a leading slash gets one, and an empty name means the root. Asking twice for
    // a namespace returns the same socket, not a second one.
    NamespaceSocket* game = connection.Socket("table_7");
    QCOMPARE(connection.Socket("/hi_low"), highLow);
    QCOMPARE(connection.Socket("/table_7"), game);
    QCOMPARE(connection.Socket(""), root);
    QCOMPARE(game->Namespace(), QString("/table_7"));
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected() && highLow->IsConnected() && game->IsConnected(), kNetTimeoutMs);

    // A namespace asked for while connected joins at once.
    NamespaceSocket* late = connection.Socket("/scratch_card");
    QTRY_VERIFY_WITH_TIMEOUT(late->IsConnected(), kNetTimeoutMs);

    QList<std::shared_ptr<Reply>> replies;
    for (NamespaceSocket* socket : {root, highLow, game, late})
        replies << Call(socket, "whoami");
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(replies.begin(), replies.end(), [](const auto& r) { return r->done; }),
                             kNetTimeoutMs);
    // The server reports the id of the underlying transport. Equal ids in the four answers prove
    // that the namespaces share one connection.
    const Json engineId = replies[0]->args[0]["engineId"];
    QStringList namespaces;
    for (const auto& r : replies) {
        QCOMPARE(r->args[0]["engineId"], engineId);
        namespaces << QString::fromStdString(r->args[0]["nsp"].get<std::string>());
    }
    QCOMPARE(namespaces, QStringList({"/", "/hi_low", "/table_7", "/scratch_card"}));
}

// Answers must find their handler by id and not by order of sending: the slowest request goes out
// first and is answered last.
void TestSocketIoConnection::acknowledgementsInAnyOrder()
{
    QVERIFY(m_server.Start("socketio-server.mjs"));
    SocketIoConnection connection(Options(m_server.Url()));
    NamespaceSocket* socket = connection.Socket("/hi_low");
    QTRY_VERIFY_WITH_TIMEOUT(socket->IsConnected(), kNetTimeoutMs);

    QStringList order;
    const auto track = [&order](const QString& name) {
        // The name is copied into the handler, because the call that made the handler is long over
        // when the answer comes.
        return [&order, name](const JsonArguments& argsArgs) {
            const Json args = ToJson(argsArgs);
            order << name + '=' + QString::fromStdString(args.dump());
        };
    };
    socket->Emit("delayed", Arguments(Json::array({400, "slow"})), track("slow"));
    socket->Emit("delayed", Arguments(Json::array({150, "middle"})), track("middle"));
    socket->Emit("delayed", Arguments(Json::array({0, "fast"})), track("fast"));
    socket->Emit("echo", Arguments(Json::array({{{"nested", Json::array({1, 2})}}})), track("echo"));
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 4, kNetTimeoutMs);
    // "fast" and "echo" may arrive in either order, so the first two places are checked by content
    // only. The delays of 150 and 400 ms fix the last two.
    QCOMPARE(order.mid(2), QStringList({R"(middle=["middle"])", R"(slow=["slow"])"}));
    QVERIFY(order.contains(R"(fast=["fast"])"));
    QVERIFY(order.contains(R"(echo=[{"nested":[1,2]}])"));

    // Ids start at 0 and count per socket; the root socket counts on its own.
    auto seen = Call(socket, "seenAckIds");
    auto rootSeen = Call(connection.Socket("/"), "seenAckIds");
    QTRY_VERIFY_WITH_TIMEOUT(seen->done && rootSeen->done, kNetTimeoutMs);
    // The four emits above used ids 0 to 3 and the question itself is number 4. On the root socket
    // the question is the first emit with an acknowledgement, hence only 0.
    QCOMPARE(seen->args, Json::array({Json::array({0, 1, 2, 3, 4})}));
    QCOMPARE(rootSeen->args, Json::array({Json::array({0})}));
}

void TestSocketIoConnection::serverPushedEvents()
{
    QVERIFY(m_server.Start("socketio-server.mjs"));
    SocketIoConnection connection(Options(m_server.Url()));
    NamespaceSocket* socket = connection.Socket("/lucky_draw");
    QList<QString> got;
    const auto first = socket->On("news", [&](const JsonArguments& aArgs) {
        const Json a = ToJson(aArgs);
        got << "first " + QString::fromStdString(a.dump());
    });
    socket->On("news", [&](const JsonArguments& aArgs) {
        const Json a = ToJson(aArgs);
        got << "second " + QString::fromStdString(a.dump());
    });
    socket->On("other", [&](const JsonArguments&) { got << "other"; });
    QTRY_VERIFY_WITH_TIMEOUT(socket->IsConnected(), kNetTimeoutMs);

    // Sends the arguments for the server to push back and waits until that push must have been
    // handled. This makes it possible to check that a handler did not run, without a fixed pause.
    const auto pushAndSync = [&](const Json& args) {
        socket->Emit("push", Arguments(args));
        // Packets keep their order on the connection: once this answer is in, so is the push.
        auto sync = Call(socket, "echo");
        return QTest::qWaitFor([&] { return sync->done; }, kNetTimeoutMs);
    };
    QVERIFY(pushAndSync(Json::array({"news", 1, {{"x", 2}}})));
    // The first element names the event and is not passed on, so ["news",1,{"x":2}] arrives as
    // [1,{"x":2}]. The handlers run in the order they were added.
    QCOMPARE(got, QList<QString>({R"(first [1,{"x":2}])", R"(second [1,{"x":2}])"}));

    got.clear();
    // The value returned by On removes just that one handler, and the second one for the same
    // event still runs.
    socket->Off(first);
    QVERIFY(pushAndSync(Json::array({"news"})));
    QCOMPARE(got, QList<QString>({"second []"}));

    got.clear();
    // Removing by name takes away the remaining handler of "news" but leaves those of other
    // events, as the push of "other" shows.
    socket->Off("news");
    QVERIFY(pushAndSync(Json::array({"news", 3})));
    QVERIFY(pushAndSync(Json::array({"other"})));
    QCOMPARE(got, QList<QString>({"other"}));
}

// The auth travels with the CONNECT of each namespace, not once per transport, so each namespace
// is asked for what the server received from it.
void TestSocketIoConnection::handshakeAuth()
{
    QVERIFY(m_server.Start("socketio-server.mjs"));
    SocketIoConnection connection(Options(m_server.Url()));
    connection.SetAuth(TextOf(Json{{"token", "session-token-1"}}));
    NamespaceSocket* root = connection.Socket("/");
    NamespaceSocket* other = connection.Socket("/hi_low");
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected() && other->IsConnected(), kNetTimeoutMs);
    auto a = Call(root, "whoami");
    auto b = Call(other, "whoami");
    QTRY_VERIFY_WITH_TIMEOUT(a->done && b->done, kNetTimeoutMs);
    QCOMPARE(a->args[0]["auth"], Json({{"token", "session-token-1"}}));
    QCOMPARE(b->args[0]["auth"], Json({{"token", "session-token-1"}}));

    // A later namespace carries the auth set last; a null auth sends none; a non-object is
    // refused (the server would drop the whole connection for it) and nothing is logged of it.
    connection.SetAuth(TextOf(Json{{"token", "session-token-2"}}));
    // The connection is already open, so this socket has to take the second token now: the auth is
    // replaced on the next line, before the event loop runs again.
    NamespaceSocket* third = connection.Socket("/scratch_card");
    connection.SetAuth(TextOf(Json("not-an-object")));
    NamespaceSocket* fourth = connection.Socket("/lucky_draw");
    QTRY_VERIFY_WITH_TIMEOUT(third->IsConnected() && fourth->IsConnected(), kNetTimeoutMs);
    auto c = Call(third, "whoami");
    auto d = Call(fourth, "whoami");
    QTRY_VERIFY_WITH_TIMEOUT(c->done && d->done, kNetTimeoutMs);
    QCOMPARE(c->args[0]["auth"], Json({{"token", "session-token-2"}}));
    // The refused value does not leave the earlier token in force: the namespace joins with no
    // auth at all.
    QCOMPARE(d->args[0]["auth"], Json::object());
    QVERIFY(root->IsConnected());
    // Neither an accepted token nor a refused value may appear in a log line. The message on
    // failure names the line.
    for (const QString& line : m_log)
        QVERIFY2(!line.contains("session-token") && !line.contains("not-an-object"), qPrintable(line));
}

void TestSocketIoConnection::refusedNamespaceIsNotRetried()
{
    QVERIFY(m_server.Start("socketio-server.mjs"));
    Recorder rec;
    SocketIoConnection connection(Options(m_server.Url()));
    NamespaceSocket* root = connection.Socket("/");
    NamespaceSocket* refused = connection.Socket("/refused");
    // In a Socket.IO packet the comma ends the namespace, so this name cannot be sent as it
    // stands. It has to fail on its own socket without harming the root.
    NamespaceSocket* unknownName = connection.Socket("/bad,name");
    rec.Watch(root, kRootEvents);
    rec.Watch(refused, {"connect", "connect_error", "disconnect"});
    rec.Watch(unknownName, {"connect", "connect_error"});
    bool refusedAck = false;
    // This emit waits for a connect that never comes, so its acknowledgement must never run.
    refused->Emit("echo", Arguments(Json::array({1})), [&](const JsonArguments&) { refusedAck = true; });

    QTRY_COMPARE_WITH_TIMEOUT(rec.Count("/refused connect_error"), 1, kNetTimeoutMs);
    QCOMPARE(rec.args["/refused connect_error"][0], Json::array({{{"message", "not allowed here"}}}));
    QTRY_COMPARE_WITH_TIMEOUT(rec.Count("/bad,name connect_error"), 1, kNetTimeoutMs);
    QVERIFY(!refused->IsConnected());
    QVERIFY(root->IsConnected());

    // Nothing retries it meanwhile, and its buffered emit was never sent.
    QTest::qWait(500);
    // The server counts how often it refused the namespace. The value 1 after half a second, five
    // times the retry delay, shows that the client sent no second CONNECT.
    auto refusals = Call(root, "refusals");
    QTRY_VERIFY_WITH_TIMEOUT(refusals->done, kNetTimeoutMs);
    QCOMPARE(refusals->args, Json::array({1}));
    QCOMPARE(rec.Count("/refused connect_error"), 1);
    QVERIFY(!refusedAck);
    QCOMPARE(rec.events.count("disconnect"), 0);

    // Asked again, it is tried again.
    refused->Connect();
    QTRY_COMPARE_WITH_TIMEOUT(rec.Count("/refused connect_error"), 2, kNetTimeoutMs);
    refusals = Call(root, "refusals");
    QTRY_VERIFY_WITH_TIMEOUT(refusals->done, kNetTimeoutMs);
    QCOMPARE(refusals->args, Json::array({2}));
}

void TestSocketIoConnection::emitsWaitForTheNamespaceConnect()
{
    // "/slow" answers CONNECT after 300 ms; a packet sent on it before that makes the server drop
    // the whole connection, which the root socket would report.
    QVERIFY(m_server.Start("socketio-server.mjs"));
    Recorder rec;
    SocketIoConnection connection(Options(m_server.Url()));
    NamespaceSocket* root = connection.Socket("/");
    rec.Watch(root, kRootEvents);
    // Emitted before even the transport is open, so it has to be held back and sent once the root
    // namespace has joined.
    auto early = Call(root, "echo", Json::array({"before open"}));
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected(), kNetTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(early->done, kNetTimeoutMs);
    QCOMPARE(early->args, Json::array({"before open"}));

    NamespaceSocket* slow = connection.Socket("/slow");
    QList<std::shared_ptr<Reply>> replies;
    for (int i = 0; i < 3; ++i)
        replies << Call(slow, "echo", Json::array({i}));
    QVERIFY(!slow->IsConnected());
    // Waiting for the last answer is enough: the held emits leave in their original order and the
    // server echoes them in that order.
    QTRY_VERIFY_WITH_TIMEOUT(replies[2]->done, kNetTimeoutMs);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(replies[i]->args, Json::array({i}));
    QCOMPARE(rec.Count("disconnect"), 0);
    // A lost and silently renewed connection would have raised this to 2.
    QCOMPARE(rec.Count("connect"), 1);
}

void TestSocketIoConnection::serverDisconnectsOneNamespace()
{
    QVERIFY(m_server.Start("socketio-server.mjs"));
    Recorder rec;
    SocketIoConnection connection(Options(m_server.Url()));
    NamespaceSocket* root = connection.Socket("/");
    NamespaceSocket* game = connection.Socket("/table_1");
    rec.Watch(root, kRootEvents);
    rec.Watch(game, {"connect", "disconnect"});
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected() && game->IsConnected(), kNetTimeoutMs);

    game->Emit("kick", Arguments(Json::array()));
    QTRY_COMPARE_WITH_TIMEOUT(rec.Count("/table_1 disconnect"), 1, kNetTimeoutMs);
    QCOMPARE(rec.args["/table_1 disconnect"][0], Json::array({"io server disconnect"}));
    // Three times the retry delay: a namespace the server has thrown out must stay out until
    // Connect is called.
    QTest::qWait(300);
    QVERIFY(!game->IsConnected());
    QVERIFY(root->IsConnected());
    QCOMPARE(rec.Count("disconnect"), 0);

    game->Connect();
    QTRY_VERIFY_WITH_TIMEOUT(game->IsConnected(), kNetTimeoutMs);

    // Leaving by the client's own choice.
    game->Disconnect();
    // Checked with no turn of the event loop in between, so Disconnect has to report the event
    // before it returns.
    QCOMPARE(rec.args["/table_1 disconnect"].last(), Json::array({"io client disconnect"}));
    QVERIFY(!game->IsConnected());
    // The root still gets answers, so leaving one namespace did not close the shared connection.
    auto ping = Call(root, "echo");
    QTRY_VERIFY_WITH_TIMEOUT(ping->done, kNetTimeoutMs);
}

void TestSocketIoConnection::leavingWhileConnectIsPending()
{
    // "/slow" answers CONNECT after 300 ms; a DISCONNECT sent before that answer would make the
    // server close the whole connection.
    QVERIFY(m_server.Start("socketio-server.mjs"));
    Recorder rec;
    SocketIoConnection connection(Options(m_server.Url()));
    NamespaceSocket* root = connection.Socket("/");
    rec.Watch(root, kRootEvents);
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected(), kNetTimeoutMs);
    NamespaceSocket* slow = connection.Socket("/slow");
    rec.Watch(slow, {"connect", "disconnect", "connect_error"});
    slow->Disconnect();
    // Longer than the server's 300 ms, so its answer has come and the postponed leaving must be
    // done by now.
    QTest::qWait(700);
    auto count = Call(root, "slowCount");
    QTRY_VERIFY_WITH_TIMEOUT(count->done, kNetTimeoutMs);
    // The server holds no client on "/slow", so the client did leave after the late answer instead
    // of just forgetting the namespace on its own side.
    QCOMPARE(count->args, Json::array({0}));
    QVERIFY(!slow->IsConnected());
    // The application had already left, so neither the late connect nor the leaving is reported to
    // it.
    QCOMPARE(rec.events, QStringList({"connecting", "connect"}));

    // Leaving and joining again before the answer joins once.
    NamespaceSocket* again = connection.Socket("/slow");
    QCOMPARE(again, slow);
    // The last wish counts. The first CONNECT is still unanswered or has to be treated as if it
    // were, so the three calls must not end in two joins.
    slow->Connect();
    slow->Disconnect();
    slow->Connect();
    QTRY_VERIFY_WITH_TIMEOUT(slow->IsConnected(), kNetTimeoutMs);
    // Leaves time for a second join, which would show as another "/slow connect" or a count above
    // 1.
    QTest::qWait(500);
    count = Call(root, "slowCount");
    QTRY_VERIFY_WITH_TIMEOUT(count->done, kNetTimeoutMs);
    QCOMPARE(count->args, Json::array({1}));
    QCOMPARE(rec.events, QStringList({"connecting", "connect", "/slow connect"}));
}

void TestSocketIoConnection::oversizedEmitKeepsTheConnection()
{
    // socket.io accepts frames up to 1 MB by default and drops the whole connection for more.
    QVERIFY(m_server.Start("socketio-server.mjs"));
    Recorder rec;
    SocketIoConnection connection(Options(m_server.Url()));
    NamespaceSocket* root = connection.Socket("/");
    rec.Watch(root, kRootEvents);
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected(), kNetTimeoutMs);
    root->Emit("echo", Arguments(Json::array({std::string(1100000, 'x')})), [](const JsonArguments&) {});
    // The line is there right after the emit, so the size is checked by the client before sending,
    // and the emit is dropped, not queued.
    QCOMPARE(m_log.filter("above the server's limit").size(), 1);
    // At 900,000 characters it stays below the limit, so it shows both that large emits work and
    // that the connection survived.
    auto small = Call(root, "echo", Json::array({std::string(900000, 'y')}));
    QTRY_VERIFY_WITH_TIMEOUT(small->done, kNetTimeoutMs);
    QCOMPARE(rec.Count("disconnect"), 0);
}

void TestSocketIoConnection::oversizedMessageEndsTheConnection()
{
    // A message above our limit cannot be read to its end: the socket closes with 1009 and the
    // connection is made anew, as for any lost transport.
    QVERIFY(m_server.Start("socketio-server.mjs"));
    Recorder rec;
    SocketIoOptions options = Options(m_server.Url());
    // Lies between the two pushes below: the one with 3000 characters passes and the one with 5000
    // does not. The limit concerns incoming messages only, so both requests still reach the
    // server.
    options.maxIncomingMessageBytes = 4000;
    SocketIoConnection connection(options);
    NamespaceSocket* root = connection.Socket("/");
    rec.Watch(root, kRootEvents);
    rec.Watch(root, {"big"});
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected(), kNetTimeoutMs);
    root->Emit("push", Arguments(Json::array({"big", std::string(3000, 'x')})));
    root->Emit("push", Arguments(Json::array({"big", std::string(5000, 'x')})));
    QTRY_COMPARE_WITH_TIMEOUT(rec.Count("disconnect"), 1, kNetTimeoutMs);
    // The first push was delivered before the loss, and the one that was too large never reached a
    // handler.
    QCOMPARE(rec.Count("big"), 1);
    QCOMPARE(rec.args["disconnect"][0], Json::array({"transport close"}));
    QCOMPARE(m_log.filter(QRegularExpression("^transport closed with code 1009: ")).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(rec.Count("reconnect"), 1, kNetTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected(), kNetTimeoutMs);
}

void TestSocketIoConnection::reconnectsAfterServerRestart()
{
    QVERIFY(m_server.Start("socketio-server.mjs"));
    Recorder rec;
    SocketIoConnection connection(Options(m_server.Url(), 200));
    connection.SetAuth(TextOf(Json{{"token", "t-1"}}));
    NamespaceSocket* root = connection.Socket("/");
    NamespaceSocket* highLow = connection.Socket("/hi_low");
    NamespaceSocket* game = connection.Socket("/table_3");
    rec.Watch(root, kRootEvents);
    rec.Watch(highLow, {"connect", "disconnect"});
    rec.Watch(game, {"connect", "disconnect"});
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected() && highLow->IsConnected() && game->IsConnected(), kNetTimeoutMs);
    auto before = Call(highLow, "echo", Json::array({"before"}));
    QTRY_VERIFY_WITH_TIMEOUT(before->done, kNetTimeoutMs);

    m_server.Kill();
    // The loss of the one transport has to be reported on each namespace separately.
    QTRY_VERIFY_WITH_TIMEOUT(rec.Count("disconnect") == 1 && rec.Count("/hi_low disconnect") == 1 &&
                                 rec.Count("/table_3 disconnect") == 1,
                             kNetTimeoutMs);
    QVERIFY(!root->IsConnected() && !highLow->IsConnected() && !game->IsConnected());
    // Emits made while there is no connection are kept, with or without an acknowledgement, and
    // must not be answered or reported as errors here.
    auto whileDown = Call(highLow, "echo", Json::array({"while down"}));
    game->Emit("echo", Arguments(Json::array({"no ack"})));
    QTRY_VERIFY_WITH_TIMEOUT(rec.Count("reconnect_attempt") >= 2, kNetTimeoutMs);
    // The two events come in pairs, one of each per try.
    QCOMPARE(rec.Count("reconnecting"), rec.Count("reconnect_attempt"));
    QCOMPARE(rec.Count("reconnect"), 0);

    QVERIFY(m_server.Restart());
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected() && highLow->IsConnected() && game->IsConnected(), kNetTimeoutMs);
    QCOMPARE(rec.Count("reconnect"), 1);
    QCOMPARE(rec.Count("connect"), 2);
    QCOMPARE(rec.Count("/hi_low connect"), 2);
    QCOMPARE(rec.Count("/table_3 connect"), 2);
    // The positions in the event list are compared: "connect" has to follow "reconnect" directly,
    // with nothing in between.
    QCOMPARE(rec.Count("reconnect_failed"), 0);
    // "reconnect" comes first, then the root's "connect" handlers run again.
    QCOMPARE(rec.events.lastIndexOf("reconnect") + 1, rec.events.lastIndexOf("connect"));
    // The argument of "reconnect" is the number of tries it took, which equals the number carried
    // by the last "reconnect_attempt".
    const int attempts = rec.Count("reconnect_attempt");
    QCOMPARE(rec.args["reconnect"][0], Json::array({attempts}));
    QCOMPARE(rec.args["reconnect_attempt"].last(), Json::array({attempts}));

    // The emit made while down arrives; ack ids go on counting from before the loss.
    QTRY_VERIFY_WITH_TIMEOUT(whileDown->done, kNetTimeoutMs);
    QCOMPARE(whileDown->args, Json::array({"while down"}));
    auto seen = Call(highLow, "seenAckIds");
    auto who = Call(game, "whoami");
    QTRY_VERIFY_WITH_TIMEOUT(seen->done && who->done, kNetTimeoutMs);
    // Id 0 was used for "before" and died with the old process. The new one sees 1 for the emit
    // made while down and 2 for this question.
    QCOMPARE(seen->args, Json::array({Json::array({1, 2})}));
    QCOMPARE(who->args[0]["auth"], Json({{"token", "t-1"}}));

    // A second loss starts a fresh count of attempts.
    rec.events.clear();
    rec.args.clear();
    m_server.Kill();
    QTRY_VERIFY_WITH_TIMEOUT(rec.Count("reconnect_attempt") >= 1, kNetTimeoutMs);
    QCOMPARE(rec.args["reconnect_attempt"][0], Json::array({1}));
}

void TestSocketIoConnection::serverKeptDownFailsOnceAndOpenRetries()
{
    Recorder rec;
    // Nothing listens on this port, so each try is refused quickly, and the short delay keeps ten
    // of them within the timeout.
    SocketIoOptions options = Options(QUrl(QString("http://127.0.0.1:%1").arg(UnusedPort())), 20);
    SocketIoConnection connection(options);
    NamespaceSocket* root = connection.Socket("/");
    rec.Watch(root, kRootEvents);
    QTRY_COMPARE_WITH_TIMEOUT(rec.Count("reconnect_failed"), 1, kNetTimeoutMs);
    QCOMPARE(rec.Count("reconnect_attempt"), 10);
    QCOMPARE(rec.Count("reconnecting"), 10);
    QCOMPARE(rec.Count("error"), 11); // the first try and its 10 retries
    QCOMPARE(rec.Count("connecting"), 1);
    QCOMPARE(rec.args["reconnect_attempt"].last(), Json::array({10}));
    QCOMPARE(rec.events.last(), QString("reconnect_failed"));

    // Many times the retry delay: after giving up, the client must not start again on its own.
    QTest::qWait(500);
    QCOMPARE(rec.Count("reconnect_failed"), 1);
    QCOMPARE(rec.Count("reconnect_attempt"), 10);

    // What the "Re-connect" button does: leave the root namespace, then open again.
    root->Disconnect();
    connection.Open();
    QTRY_COMPARE_WITH_TIMEOUT(rec.Count("reconnect_failed"), 2, kNetTimeoutMs);
    QCOMPARE(rec.Count("reconnect_attempt"), 20);
    // "connecting" announces a fresh opening, not a retry, so two rounds of ten tries raise it
    // only twice.
    QCOMPARE(rec.Count("connecting"), 2);
    // Index 10 is the first try of the second round, and its number starts again at 1.
    QCOMPARE(rec.args["reconnect_attempt"][10], Json::array({1}));
}

void TestSocketIoConnection::serverKeptDownAtDefaultTimings()
{
    // The real defaults: 10 retries about a second apart, then the server comes and Open() joins.
    const quint16 port = UnusedPort();
    Recorder rec;
    // Built by hand and not with Options(), which would replace the delay and the random spread
    // that this test wants to keep.
    SocketIoOptions options;
    options.baseUrl = QUrl(QString("http://127.0.0.1:%1").arg(port));
    SocketIoConnection connection(options);
    NamespaceSocket* root = connection.Socket("/");
    rec.Watch(root, kRootEvents);
    // Ten tries about a second apart, with a random spread, do not fit safely into the usual 10
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(rec.Count("reconnect_failed"), 1, 40000);
    QCOMPARE(rec.Count("reconnect_attempt"), 10);

    // The server has to come up on the very port the client was given, since the URL is fixed when
    // the connection is made.
    QVERIFY(m_server.Start("socketio-server.mjs", {}, port));
    connection.Open();
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected(), kNetTimeoutMs);
    QCOMPARE(rec.events.last(), QString("connect"));
}

void TestSocketIoConnection::silentServerIsDetected()
{
    // The server announces both times in its handshake. Once no ping has come for their sum, 1000
    // ms, the client has to take the connection for dead.
    QVERIFY(m_server.Start("socketio-server.mjs", {"--ping-interval", "300", "--ping-timeout", "700"}));
    Recorder rec;
    SocketIoConnection connection(Options(m_server.Url()));
    NamespaceSocket* root = connection.Socket("/");
    NamespaceSocket* other = connection.Socket("/hi_low");
    rec.Watch(root, kRootEvents);
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected() && other->IsConnected(), kNetTimeoutMs);
    auto first = Call(root, "whoami");
    QTRY_VERIFY_WITH_TIMEOUT(first->done, kNetTimeoutMs);

    // The answer confirms that the server got the request, so the silence that follows is the
    // server's and not a lost emit.
    auto silenced = Call(root, "silence");
    QTRY_VERIFY_WITH_TIMEOUT(silenced->done, kNetTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(rec.Count("disconnect"), 1, kNetTimeoutMs);
    QCOMPARE(rec.args["disconnect"][0], Json::array({"ping timeout"}));
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected() && other->IsConnected(), kNetTimeoutMs);
    QCOMPARE(rec.Count("reconnect"), 1);
    auto second = Call(root, "whoami");
    QTRY_VERIFY_WITH_TIMEOUT(second->done, kNetTimeoutMs);
    // A different transport id proves that a new connection was made and the old one did not just
    // recover.
    QVERIFY(second->args[0]["engineId"] != first->args[0]["engineId"]);
}

void TestSocketIoConnection::closeStopsReconnection()
{
    QVERIFY(m_server.Start("socketio-server.mjs"));
    Recorder rec;
    SocketIoConnection connection(Options(m_server.Url(), 20));
    NamespaceSocket* root = connection.Socket("/");
    NamespaceSocket* other = connection.Socket("/hi_low");
    rec.Watch(root, kRootEvents);
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected() && other->IsConnected(), kNetTimeoutMs);

    connection.Close();
    // The sockets are left before Close returns, with no event loop turn needed.
    QVERIFY(!root->IsConnected() && !other->IsConnected());
    QCOMPARE(rec.args["disconnect"], QList<Json>({Json::array({"io client disconnect"})}));
    // Fifteen times the retry delay: a close asked for by the client must not be treated as a
    // loss.
    QTest::qWait(300);
    QCOMPARE(rec.Count("reconnect_attempt"), 0);
    QCOMPARE(rec.Count("error"), 0);

    connection.Open();
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected() && other->IsConnected(), kNetTimeoutMs);
    // Opening after a Close counts as a new start, so the sockets join again but "reconnect" is
    // not reported.
    QCOMPARE(rec.Count("reconnect"), 0);
    QCOMPARE(rec.Count("connect"), 2);
}

void TestSocketIoConnection::garbageFramesAreDropped()
{
    QVERIFY(m_server.Start("raw-server.mjs"));
    Recorder rec;
    SocketIoConnection connection(Options(m_server.Url()));
    NamespaceSocket* root = connection.Socket("/");
    rec.Watch(root, kRootEvents);
    // "deep" is a well-formed event that has to get through, while "hello" and "file" are watched
    // to show that they do not.
    rec.Watch(root, {"hello", "deep", "file"});
    QTRY_VERIFY_WITH_TIMEOUT(root->IsConnected(), kNetTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_log.filter("binary frame").size() == 1, kNetTimeoutMs);

    // The answer shows that the connection still works in both directions after the bad frames.
    auto reply = Call(root, "echo", Json::array({"after garbage"}));
    QTRY_VERIFY_WITH_TIMEOUT(reply->done, kNetTimeoutMs);
    QCOMPARE(reply->args, Json::array({"after garbage"}));
    // Forged "connect", "disconnect" and "reconnect_failed" events were dropped.
    QCOMPARE(rec.events, QStringList({"connecting", "connect", "deep"}));
    QVERIFY(root->IsConnected());
    // Each dropped frame leaves a line in the log. The lower bound keeps the test from passing
    // when the bad frames were never sent.
    QVERIFY(m_log.filter("dropped").size() >= 20);
}

void TestSocketIoConnection::handlerMayDestroyTheConnection()
{
    QVERIFY(m_server.Start("socketio-server.mjs"));
    // Held by a pointer, so that the handler below can destroy the connection from inside one of
    // its own callbacks.
    auto connection = std::make_unique<SocketIoConnection>(Options(m_server.Url()));
    NamespaceSocket* root = connection->Socket("/");
    bool later = false;
    root->On("connect", [&](const JsonArguments&) { connection.reset(); });
    // Added second, so it would run after the connection is gone. The remaining handlers must be
    // skipped.
    root->On("connect", [&](const JsonArguments&) { later = true; });
    QTRY_VERIFY_WITH_TIMEOUT(!connection, kNetTimeoutMs);
    // Gives work already queued for the destroyed connection a chance to run, which would show as
    // a crash or a set flag.
    QTest::qWait(100);
    QVERIFY(!later);
}

void TestSocketIoConnection::tlsCertificateIsVerified()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString key = dir.filePath("key.pem");
    const QString cert = dir.filePath("cert.pem");
    QProcess openssl;
    // The certificate names the address the client uses and is still valid, so the only reason to
    // refuse it is that no known authority signed it.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
    // Without a usable openssl the test is skipped, because a missing tool says nothing about the
    // client.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        QSKIP("openssl could not make a self-signed certificate");
    QVERIFY(m_server.Start("socketio-server.mjs", {"--tls-key", key, "--tls-cert", cert}));

    Recorder rec;
    SocketIoOptions options = Options(m_server.Url("https"), 20);
    options.reconnectionAttempts = 2;
    SocketIoConnection connection(options);
    NamespaceSocket* root = connection.Socket("/");
    rec.Watch(root, kRootEvents);
    QTRY_COMPARE_WITH_TIMEOUT(rec.Count("reconnect_failed"), 1, kNetTimeoutMs);
    QCOMPARE(rec.Count("connect"), 0);
    // The first try and the 2 retries each fail in the TLS handshake, and each is reported as an
    // error.
    QCOMPARE(rec.Count("error"), 3);
    QVERIFY(!m_log.filter("TLS error").isEmpty());
    // The server's side of the check: no client got as far as a connection it would have printed.
    QVERIFY(!m_server.Output().contains("CONNECTION"));
}

// Runs with a core application only. The sockets and processes need its event loop, but no
// display.
QTEST_GUILESS_MAIN(TestSocketIoConnection)
#include "tst_socketio_connection.moc"
