// The connection manager over the real Socket.IO client against a socket.io 4.8 server run by
// node: the registration on connect, the session token in the handshake after a reconnection,
// the loader while reconnecting, and one dialog after a failed cycle with "Re-connect" starting
// over.

#include "TestPaths.h"

#include "NetFakes.h"

#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "shell/ConnectionDialogs.h"
#include "state/RequestContextBinding.h"
#include "state/TableManager.h"
#include "state/UserManager.h"

#include <QProcess>
#include <QTcpServer>
#include <QTest>

namespace {

// Runs an APIManager against a separate node process and judges it from both ends: by the JSON
// lines that process prints and by the calls that reach RecordingDialogs. ApiServer turns the
// output into Seen entries while the Qt event loop runs, so the tests wait with QTRY macros
// instead of reading at once. init() builds the server and the client, and cleanup() takes them
// down in reverse. The two later tests stop the server and start it again on the same port, with
// Forget() in between so that counts cover the new process alone.
constexpr int kNetTimeoutMs = 30000;
// Ten attempts about a second apart (each delay up to 1.5 s), with room to spare.
constexpr int kFailedCycleTimeoutMs = 60000;

// One line of output split at its first space: EVENT {"nsp":"/","event":"ReconnectCommon"} gives
// kind "EVENT" and an object with two keys in data.
struct Seen
{
    QString kind; // "CONNECT" or "EVENT"
    Json data;
};

// The fixture server; every line it prints after "LISTENING" is kept as a Seen entry.
class ApiServer : public QObject
{
public:
    ~ApiServer() override { Stop(); }

    // Returns true once the fixture has printed its LISTENING line, and false if node does not
    // start within 5 s or that line does not come within 30 s. It can be called again after
    // Stop(), but entries of the earlier run stay until Forget().
    bool Start(quint16 port)
    {
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VELMORA_NODE_MODULES", VELMORA_NODE_MODULES);
        m_process->setProcessEnvironment(env);
        connect(m_process.get(), &QProcess::readyReadStandardOutput, this, [this] { Read(); });
        // After a restart, the true left by the previous run would end the wait below at once.
        m_listening = false;
        m_process->start("/usr/bin/node",
                         {QStringLiteral(VELMORA_SOURCE_DIR "/client/tests/net/fixtures/api-server.mjs"), "--port",
                          QString::number(port)});
        if (!m_process->waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(kNetTimeoutMs);
        // qWait runs the event loop, which delivers the output to Read(); a plain sleep would
        // leave m_listening unchanged.
        while (!m_listening && !deadline.hasExpired())
            QTest::qWait(20);
        return m_listening;
    }

    // Kills the process rather than asking it to exit, so the client loses its connection
    // abruptly. Waiting for the end lets the port be released before a following Start(). Without
    // a process it does nothing, so the destructor may call it after cleanup() has.
    void Stop()
    {
        if (!m_process)
            return;
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
    }

    // The events received on "/" with that name.
    QList<Json> Events(const QString& event) const
    {
        QList<Json> found;
        for (const Seen& seen : m_seen) {
            // The defaults make an entry that lacks a key fail to match instead of throwing.
            if (seen.kind == "EVENT" && seen.data.value("nsp", "") == "/" &&
                seen.data.value("event", "") == event.toStdString())
                found.append(seen.data);
        }
        return found;
    }
    // Keeps arrival order and duplicates, so comparing the whole list also checks the order and
    // that nothing was sent twice.
    QStringList EventNames() const
    {
        QStringList names;
        for (const Seen& seen : m_seen) {
            if (seen.kind == "EVENT" && seen.data.value("nsp", "") == "/")
                names.append(QString::fromStdString(seen.data.value("event", "")));
        }
        return names;
    }
    QStringList ConnectedNamespaces() const
    {
        QStringList names;
        for (const Seen& seen : m_seen) {
            if (seen.kind == "CONNECT")
                names.append(QString::fromStdString(seen.data.value("nsp", "")));
        }
        return names;
    }
    void Forget() { m_seen.clear(); }

private:
    // Output arrives in arbitrary chunks, so bytes collect in m_buffer and are taken out one full
    // line at a time. A chunk ending in EVENT {"ns stays there until a later call brings the rest.
    void Read()
    {
        m_buffer += m_process->readAllStandardOutput();
        qsizetype end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QByteArray line = m_buffer.left(end).trimmed();
            m_buffer.remove(0, end + 1);
            if (line.startsWith("LISTENING")) {
                m_listening = true;
                continue;
            }
            // Without a space indexOf gives -1 and mid(0) parses the whole line, but the space > 0
            // test then drops it. The false argument makes bad JSON a discarded value instead of
            // an exception, so other output is skipped.
            const qsizetype space = line.indexOf(' ');
            const Json data = Json::parse(line.mid(space + 1).toStdString(), nullptr, false);
            if (space > 0 && !data.is_discarded())
                m_seen.append({QString::fromLatin1(line.left(space)), data});
        }
    }

    std::unique_ptr<QProcess> m_process;
    QByteArray m_buffer;
    bool m_listening = false;
    QList<Seen> m_seen;
};

// listen() without a port lets the system choose one, and probe closes it on return so that node
// can bind it. Choosing it here lets a test restart the server at the address the client already
// uses.
quint16 UnusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

class TstApiSocketIo : public QObject
{
    Q_OBJECT

private slots:
    // The tests never ask for a connection; it follows from this set-up, so the server must be
    // listening and the base URL set before api is created.
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        DebugLog::Clear();
        port = UnusedPort();
        QVERIFY(server.Start(port));
        Constants::ServerDetail::SetBaseURL(Server::Local, QStringLiteral("http://127.0.0.1:%1").arg(port));
        user = std::make_unique<UserManager>();
        table = std::make_unique<TableManager>();
        APIManager::Config config;
        config.server = Server::Local;
        api = std::make_unique<APIManager>(std::move(config));
        BindRequestContext(*api, *user, *table);
        connectionDialogs = std::make_unique<ConnectionDialogs>(*api, dialogs, [this] { ++quitCalls; });
    }
    // Each object goes before those it was built on. The client goes before the server, so that
    // the kill is not taken for a lost connection. The dialogs, the counter and the static
    // addresses outlive a test and are reset by hand.
    void cleanup()
    {
        connectionDialogs.reset();
        api.reset();
        table.reset();
        user.reset();
        server.Stop();
        server.Forget();
        dialogs = RecordingDialogs();
        quitCalls = 0;
        Constants::ResetAddresses();
    }

    void connectRegistersThePlayer();
    void reconnectionCarriesTheSessionToken();
    void oneDialogAfterAFailedCycle();

private:
    quint16 port = 0;
    ApiServer server;
    RecordingDialogs dialogs;
    int quitCalls = 0;
    std::unique_ptr<UserManager> user;
    std::unique_ptr<TableManager> table;
    std::unique_ptr<APIManager> api;
    std::unique_ptr<ConnectionDialogs> connectionDialogs;
};

// Nobody has logged in, so both events carry an empty playerId. The loader is hidden once although
// no loader text was ever recorded.
void TstApiSocketIo::connectRegistersThePlayer()
{
    QTRY_COMPARE_WITH_TIMEOUT(server.EventNames(), QStringList({"UpdatePlayerSocket", "ReconnectCommon"}),
                              kNetTimeoutMs);
    QVERIFY(api->isConnected());
    for (const Json& seen : {server.Events("UpdatePlayerSocket").front(), server.Events("ReconnectCommon").front()})
        COMPARE_JSON(seen.at("payload"), (Json{{"playerId", ""}}));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.hideLoaderCalls, 1, kNetTimeoutMs);
    // The order in which the namespaces connect is not part of the check, hence the wait for four
    // entries and the sort.
    QTRY_VERIFY_WITH_TIMEOUT(server.ConnectedNamespaces().size() == 4, kNetTimeoutMs);
    QStringList namespaces = server.ConnectedNamespaces();
    namespaces.sort();
    QCOMPARE(namespaces, QStringList({"/", "/hi_low", "/lucky_draw", "/scratch_card"}));
    QVERIFY(dialogs.loaderTexts.isEmpty());
}

void TstApiSocketIo::reconnectionCarriesTheSessionToken()
{
    QTRY_VERIFY_WITH_TIMEOUT(api->isConnected(), kNetTimeoutMs);
    bool loggedIn = false;
    api->account()
        .LoginPlayer("asha_1", "secret-pw")
        .OnAnswer(nullptr, [&](const EventResponse<LoginResponse>& answer) {
            loggedIn = answer.IsSuccess() && answer.result.playerId == "p-real";
        });
    QTRY_VERIFY_WITH_TIMEOUT(loggedIn, kNetTimeoutMs);
    QVERIFY(api->HasSessionToken());
    // The test sets the id itself; the registration after the restart must pick it up through the
    // bound request context.
    user->SetPlayerId("p-real");

    // The server goes away and comes back on the same port within the attempts.
    server.Stop();
    // The loss has to be noticed before the server returns, or the later isConnected() check could
    // still describe the old connection.
    QTRY_VERIFY_WITH_TIMEOUT(!api->isConnected(), kNetTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogs.loaderShown, kNetTimeoutMs);
    QCOMPARE(dialogs.loaderTexts.last(), QStringLiteral("Please wait."));
    server.Forget();
    QVERIFY(server.Start(port));

    // Had the old entries been kept, the first connection's ReconnectCommon would meet this at
    // once, and the registration read next would be the one with the empty playerId.
    QTRY_VERIFY_WITH_TIMEOUT(server.Events("ReconnectCommon").size() == 1, kNetTimeoutMs);
    const Json registration = server.Events("UpdatePlayerSocket").value(0);
    COMPARE_JSON(registration.value("payload", Json()), (Json{{"playerId", "p-real"}}));
    COMPARE_JSON(registration.value("auth", Json()), (Json{{"token", "tok-real"}}));
    QTRY_VERIFY_WITH_TIMEOUT(!dialogs.loaderShown, kNetTimeoutMs);
    QVERIFY(api->isConnected());
    QVERIFY(dialogs.confirmations.empty());
    // The token belongs in the handshake but not in the log, which init() enabled.
    QVERIFY(!DebugLog::Lines(0).join('\n').contains("tok-real"));
}

void TstApiSocketIo::oneDialogAfterAFailedCycle()
{
    QTRY_VERIFY_WITH_TIMEOUT(api->isConnected(), kNetTimeoutMs);
    server.Stop();
    QTRY_COMPARE_WITH_TIMEOUT(int(dialogs.confirmations.size()), 1, kFailedCycleTimeoutMs);
    QCOMPARE(dialogs.confirmations[0].message, QStringLiteral("Failed to establish connection with server"));
    QCOMPARE(dialogs.confirmations[0].positive, QStringLiteral("Re-connect"));
    QCOMPARE(dialogs.confirmations[0].negative, QStringLiteral("Exit Game"));
    // Longer than one retry delay of at most 1.5 s, so a cycle that was still going or a repeated
    // dialog would have time to show.
    QTest::qWait(2500);
    QCOMPARE(int(dialogs.confirmations.size()), 1);
    QVERIFY(!api->isConnected());

    // "Re-connect" starts a new cycle, which reaches the server once it is back.
    server.Forget();
    QVERIFY(server.Start(port));
    // Calling the recorded callback stands for pressing the button. The server is already up, so
    // the new cycle can succeed and the count of dialogs stays at 1.
    dialogs.confirmations[0].onPositive();
    QTRY_VERIFY_WITH_TIMEOUT(server.Events("ReconnectCommon").size() == 1, kNetTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(api->isConnected(), kNetTimeoutMs);
    QCOMPARE(int(dialogs.confirmations.size()), 1);
    QCOMPARE(quitCalls, 0);
}

// The dialogs are recorded rather than drawn, so an application without a GUI is enough to supply
// the event loop.
QTEST_GUILESS_MAIN(TstApiSocketIo)
#include "tst_api_socketio.moc"
