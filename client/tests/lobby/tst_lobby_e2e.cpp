// End to end against the local game server: the real client binary offscreen, driven through its
// automation channel. Logs in, plays quick play, creates a private hukum table of 5 seats, joins a
// play-on table, and is sent away by a second login of the same account.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

using Json = nlohmann::ordered_json;

namespace {

constexpr int kWait = 30000;

const char* const kUsername = "lobbytester";
const char* const kPassword = "secret123";

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QProcessEnvironment Offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return env;
}

// One running client and its automation connection.
class Client
{
public:
    bool Start(const QString& baseUrl)
    {
        const quint16 port = FreePort();
        m_app.setProcessEnvironment(Offscreen());
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.start(QStringLiteral(VELMORA_BUILD_DIR "/client/velmora"),
                    {QStringLiteral("--automation-port"), QString::number(port), QStringLiteral("--config-dir"),
                     m_dir.path(), QStringLiteral("--server"), QStringLiteral("local"), QStringLiteral("--base-url"),
                     baseUrl, QStringLiteral("--geo-url"), baseUrl + QStringLiteral("/json")});
        if (!m_app.waitForStarted(kWait))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kWait) {
            m_socket.abort();
            m_socket.connectToHost(QHostAddress::LocalHost, port);
            if (m_socket.waitForConnected(500))
                return true;
            QTest::qWait(200);
        }
        return false;
    }
    ~Client()
    {
        if (m_app.state() != QProcess::NotRunning) {
            m_app.kill();
            m_app.waitForFinished(10000);
        }
    }

    Json Send(const Json& command)
    {
        m_socket.write(QByteArray::fromStdString(command.dump()) + '\n');
        m_socket.flush();
        for (int i = 0; i < 600 && !m_socket.canReadLine(); ++i)
            m_socket.waitForReadyRead(100);
        if (!m_socket.canReadLine())
            return Json{{"ok", false}, {"error", "no answer"}};
        const Json answer = Json::parse(m_socket.readLine().toStdString(), nullptr, false);
        return answer.is_discarded() ? Json{{"ok", false}, {"error", "answer is not JSON"}} : answer;
    }

    QStringList Shown()
    {
        QStringList names;
        const Json answer = Send({{"cmd", "panels"}});
        if (answer.value("ok", false))
            for (const Json& name : answer["shown"])
                names.append(QString::fromStdString(name.get<std::string>()));
        return names;
    }
    bool IsShown(const QString& panel) { return Shown().contains(panel); }
    // The panel is shown and no loader covers it.
    bool Settled(const QString& panel)
    {
        const QStringList shown = Shown();
        return shown.contains(panel) && !shown.contains(QStringLiteral("loader"));
    }
    Json Get(const QString& path, int index = 0)
    {
        return Send({{"cmd", "get"}, {"path", path.toStdString()}, {"index", index}});
    }
    QString Text(const QString& path) { return QString::fromStdString(Get(path).value("text", std::string())); }
    bool Tap(const QString& path, int index = 0)
    {
        return Send({{"cmd", "tap"}, {"path", path.toStdString()}, {"index", index}}).value("ok", false);
    }
    bool Type(const QString& path, const QString& text)
    {
        return Send({{"cmd", "type"}, {"path", path.toStdString()}, {"text", text.toStdString()}}).value("ok", false);
    }
    int Count(const QString& path) { return Send({{"cmd", "count"}, {"path", path.toStdString()}}).value("count", 0); }
    bool Invoke(const QString& target, const QString& method)
    {
        return Send({{"cmd", "invoke"}, {"target", target.toStdString()}, {"method", method.toStdString()},
                     {"args", Json::array()}})
            .value("ok", false);
    }
    QStringList Log()
    {
        QStringList lines;
        const Json answer = Send({{"cmd", "log"}, {"since", 0}});
        for (const Json& line : answer.value("lines", Json::array()))
            lines.append(QString::fromStdString(line.get<std::string>()));
        return lines;
    }
    bool Screenshot(const QString& name)
    {
        QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/art"));
        const QString file = QStringLiteral(VELMORA_BUILD_DIR "/art/e2e-%1.png").arg(name);
        return Send({{"cmd", "screenshot"}, {"file", file.toStdString()}}).value("ok", false);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_app;
    QTcpSocket m_socket;
};

} // namespace

class TstLobbyE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsThroughTheLobby();

private:
    bool LogIn(Client& client);
    bool BackToLobby(Client& client);

    QTemporaryDir m_data;
    QProcess m_server;
    QString m_baseUrl;
};

void TstLobbyE2E::initTestCase()
{
    const QString binary = QStringLiteral(VELMORA_BUILD_DIR "/client/velmora");
    QVERIFY2(QFile::exists(binary), qPrintable(binary));
    const QString serverDir = QStringLiteral(VELMORA_SOURCE_DIR "/server");
    m_server.setWorkingDirectory(serverDir);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral("node"), {QStringLiteral("src/main.js"), QStringLiteral("--port"), QStringLiteral("0"),
                                            QStringLiteral("--data"), m_data.path(), QStringLiteral("--test")});
    QVERIFY(m_server.waitForStarted(kWait));
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine(), kWait);
    const QString first = QString::fromUtf8(m_server.readLine()).trimmed();
    const QRegularExpressionMatch port = QRegularExpression(QStringLiteral("listening on [^:]+:(\\d+)")).match(first);
    QVERIFY2(port.hasMatch(), qPrintable(first));
    m_baseUrl = QStringLiteral("http://127.0.0.1:") + port.captured(1);

    // The account, registered as the sign-up screen would.
    QProcess reg;
    reg.setWorkingDirectory(serverDir);
    reg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString script = QStringLiteral(
        "import { io } from 'socket.io-client';"
        "const s = io(process.argv[1], { transports: ['websocket'] });"
        "s.emit('RegisterPlayer', { deviceId: 'e2e', name: 'Lobby Tester', username: process.argv[2],"
        " emailMobile: process.argv[2] + '@mail.com', password: process.argv[3], referralCode: '',"
        " ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '' },"
        " (answer) => { const a = typeof answer === 'string' ? JSON.parse(answer) : answer;"
        " process.stdout.write(a.status); s.close(); });");
    reg.start(QStringLiteral("node"), {QStringLiteral("--input-type=module"), QStringLiteral("-e"), script, m_baseUrl,
                                       QString::fromLatin1(kUsername), QString::fromLatin1(kPassword)});
    QVERIFY(reg.waitForFinished(kWait));
    QCOMPARE(QString::fromUtf8(reg.readAllStandardOutput()).trimmed(), QStringLiteral("success"));
}

void TstLobbyE2E::cleanupTestCase()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(10000))
            m_server.kill();
    }
}

bool TstLobbyE2E::LogIn(Client& client)
{
    const auto wait = [&](const std::function<bool()>& test) {
        QElapsedTimer waited;
        waited.start();
        while (!test()) {
            if (waited.elapsed() > kWait)
                return false;
            QTest::qWait(100);
        }
        return true;
    };
    // The first start asks for the language.
    const bool firstScreen = wait([&] {
        return client.Settled(QStringLiteral("LoginPanel")) || client.Settled(QStringLiteral("LanguageSelectionPanel"));
    });
    if (firstScreen && client.IsShown(QStringLiteral("LanguageSelectionPanel")))
        client.Tap(QStringLiteral("LanguageSelectionPanel/btnSetEnglishLanguage"));
    return firstScreen && wait([&] { return client.Settled(QStringLiteral("LoginPanel")); })
        && client.Tap(QStringLiteral("LoginPanel/btnUserLogin"))
        && wait([&] { return client.Settled(QStringLiteral("ManualLoginPanel")); })
        && client.Type(QStringLiteral("ManualLoginPanel/inptUserName"), QString::fromLatin1(kUsername))
        && client.Type(QStringLiteral("ManualLoginPanel/inptPassword"), QString::fromLatin1(kPassword))
        && client.Tap(QStringLiteral("ManualLoginPanel/btnLogin"))
        && wait([&] { return client.Settled(QStringLiteral("LobbyPanel")); });
}

bool TstLobbyE2E::BackToLobby(Client& client)
{
    if (!client.Invoke(QStringLiteral("GamePanel"), QStringLiteral("OnBackToLobbyButtonTap")))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kWait) {
        const QStringList shown = client.Shown();
        if (shown.contains(QStringLiteral("LobbyPanel")) && !shown.contains(QStringLiteral("GamePanel"))
            && !shown.contains(QStringLiteral("loader")))
            return true;
        // A question before leaving is answered yes.
        if (shown.contains(QStringLiteral("messagePopupPanel")))
            client.Tap(QStringLiteral("messagePopupPanel/btnPositiveAction"));
        QTest::qWait(100);
    }
    return false;
}

void TstLobbyE2E::playsThroughTheLobby()
{
    Client first;
    QVERIFY(first.Start(m_baseUrl));
    QVERIFY2(LogIn(first), qPrintable(first.Shown().join(QLatin1Char(' '))));
    QTRY_VERIFY_WITH_TIMEOUT(first.Text(QStringLiteral("LobbyPanel/txtXPLevelValue")).startsWith("Level "), kWait);
    QVERIFY(!first.Text(QStringLiteral("LobbyPanel/txtChipsValue")).isEmpty());
    QVERIFY(first.Screenshot(QStringLiteral("lobby")));

    // Quick play lands at a table.
    QVERIFY(first.Tap(QStringLiteral("LobbyPanel/btnQuickPlay")));
    QTRY_VERIFY_WITH_TIMEOUT(first.Settled(QStringLiteral("GamePanel")), kWait);
    QVERIFY(!first.IsShown(QStringLiteral("LobbyPanel")));
    QVERIFY(BackToLobby(first));

    // A private hukum table of 5 seats.
    QVERIFY(first.Tap(QStringLiteral("LobbyPanel/btnCreatePrivateTable")));
    QTRY_VERIFY_WITH_TIMEOUT(first.Settled(QStringLiteral("CreatePrivateTable")), kWait);
    QVERIFY(first.Tap(QStringLiteral("CreatePrivateTable/toggleNoOfPlayer5")));
    QVERIFY(first.Tap(QStringLiteral("CreatePrivateTable/toggleTableTypeHukum")));
    QVERIFY(first.Get(QStringLiteral("CreatePrivateTable/toggleNoOfPlayer5")).value("checked", false));
    QVERIFY(!first.Get(QStringLiteral("CreatePrivateTable/toggleNoOfPlayer7")).value("checked", true));
    QVERIFY(first.Screenshot(QStringLiteral("private")));
    QVERIFY(first.Tap(QStringLiteral("CreatePrivateTable/btnCreateTable")));
    QTRY_VERIFY_WITH_TIMEOUT(first.Settled(QStringLiteral("GamePanel")), kWait);
    QVERIFY(!first.IsShown(QStringLiteral("CreatePrivateTable")));
    QVERIFY(!first.IsShown(QStringLiteral("LobbyPanel")));
    const QStringList log = first.Log();
    const auto created = std::find_if(log.rbegin(), log.rend(), [](const QString& line) {
        return line.contains(QStringLiteral("CreatePrivateRoom")) && line.contains(QStringLiteral("\"maxPlayers\""));
    });
    QVERIFY2(created != log.rend(), "no CreatePrivateRoom request in the log");
    QVERIFY2(created->contains(QStringLiteral("\"maxPlayers\":5")) && created->contains(QStringLiteral("\"gameType\":\"hukum\"")),
             qPrintable(*created));
    QTRY_COMPARE_WITH_TIMEOUT(first.Count(QStringLiteral("PlayerPanel/transformPlayerPanel")), 5, kWait);
    QVERIFY(BackToLobby(first));

    // A row of the play-on list.
    QVERIFY(first.Tap(QStringLiteral("LobbyPanel/btnPlayOnTable")));
    QTRY_VERIFY_WITH_TIMEOUT(first.Settled(QStringLiteral("PlayOnTablePanel")), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(first.Count(QStringLiteral("PlayOnTableGameRowButton/btnRow")) > 0, kWait);
    QVERIFY(first.Screenshot(QStringLiteral("playon")));
    QVERIFY(first.Tap(QStringLiteral("PlayOnTableGameRowButton/btnRow"), 0));
    QTRY_VERIFY_WITH_TIMEOUT(first.Settled(QStringLiteral("GamePanel")), kWait);
    QVERIFY(!first.IsShown(QStringLiteral("PlayOnTablePanel")));
    QVERIFY(!first.IsShown(QStringLiteral("LobbyPanel")));

    // The same account logs in elsewhere: the first client is sent away.
    Client second;
    QVERIFY(second.Start(m_baseUrl));
    QVERIFY(LogIn(second));
    QTRY_VERIFY_WITH_TIMEOUT(first.Get(QStringLiteral("messagePopupPanel/txtMessage")).value("visible", false), kWait);
    QCOMPARE(first.Text(QStringLiteral("messagePopupPanel/txtMessage")),
             QStringLiteral("Try to connect it again or Try restarting Teen Patti."));
    QVERIFY(!first.IsShown(QStringLiteral("GamePanel")));
    QVERIFY(!first.IsShown(QStringLiteral("LobbyPanel")));
    QVERIFY(first.Screenshot(QStringLiteral("newlogin")));
}

QTEST_MAIN(TstLobbyE2E)
#include "tst_lobby_e2e.moc"
