// The first screens end to end: the local game server and the real client binary offscreen,
// driven through the automation channel as a person would: the language on the first start, a
// sign-up and a login, the remembered account on the next start, and the same with the Facebook
// stand-in.

#include "app/LanguageText.h"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

using Json = nlohmann::ordered_json;

namespace {

// Upper limits, not fixed delays: a minute for a process to start and show its first sign of life,
// half a minute for one answer or one awaited panel. The polls end as soon as their condition
// holds.
constexpr int kStartMs = 60000;
constexpr int kStepMs = 30000;

// Listening on port 0 makes the system pick an unused port. The probe closes when it goes out of
// scope, which leaves that number for the client to listen on.
quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QStringList Shown(const Json& answer)
{
    QStringList names;
    for (const auto& name : answer.value("shown", Json::array()))
        names.append(QString::fromStdString(name.get<std::string>()));
    return names;
}

// One run of the client binary with its automation channel.
class Client
{
public:
    // Starts the client against the local server and connects to it. The caller owns `configDir`,
    // so a second Client given the same folder starts with what the first one saved there. A
    // constructor can not return a failure, so the outcome is kept for started(), to be checked
    // before anything is sent.
    Client(const QString& baseUrl, const QString& configDir)
    {
        const quint16 port = FreePort();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        m_app.setProcessEnvironment(env);
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.start(QStringLiteral(VELMORA_BUILD_DIR "/client/velmora"),
                    {QStringLiteral("--automation-port"), QString::number(port), QStringLiteral("--config-dir"),
                     configDir, QStringLiteral("--server"), QStringLiteral("local"), QStringLiteral("--base-url"),
                     baseUrl, QStringLiteral("--geo-url"), baseUrl + QStringLiteral("/json")});
        m_started = m_app.waitForStarted(kStartMs)
                    && QTest::qWaitFor(
                        [&] {
                            // Keeps a connection that is already up; abort() below would drop it
                            // if the condition were asked again.
                            if (m_socket.state() == QAbstractSocket::ConnectedState)
                                return true;
                            // The process can be running before it listens on the port, so early
                            // tries may be refused. abort() brings the socket back to the
                            // unconnected state that connectToHost() needs.
                            m_socket.abort();
                            m_socket.connectToHost(QHostAddress::LocalHost, port);
                            return m_socket.waitForConnected(500);
                        },
                        kStartMs);
    }
    // After a normal Quit() nothing is left to do here. A failed QVERIFY returns from the test at
    // once, and then this stops the client that is still running.
    ~Client()
    {
        if (m_app.state() != QProcess::NotRunning) {
            m_app.kill();
            m_app.waitForFinished(10000);
        }
    }

    bool started() const { return m_started; }

    Json Send(const Json& command)
    {
        // dump() without an indent writes one line and escapes line breaks inside strings, so the
        // added '\n' is the one end mark of the command.
        m_socket.write(QByteArray::fromStdString(command.dump()) + '\n');
        m_socket.flush();
        // An answer may arrive in pieces; a part without its line end stays buffered while the
        // loop waits for more. Each arrival starts a new wait of kStepMs.
        while (!m_socket.canReadLine()) {
            if (!m_socket.waitForReadyRead(kStepMs))
                return Json{{"ok", false}, {"error", "no answer"}};
        }
        return Json::parse(m_socket.readLine().toStdString(), nullptr, false);
    }
    // An answer without "ok" counts as a failure, so a refused tap and a client that does not
    // answer both give false.
    bool Tap(const QString& path) { return Send({{"cmd", "tap"}, {"path", path.toStdString()}}).value("ok", false); }
    bool Type(const QString& path, const QString& text)
    {
        return Send({{"cmd", "type"}, {"path", path.toStdString()}, {"text", text.toStdString()}}).value("ok", false);
    }
    QString Text(const QString& path)
    {
        return QString::fromStdString(Send({{"cmd", "get"}, {"path", path.toStdString()}}).value("text", std::string()));
    }
    QStringList Panels() { return Shown(Send({{"cmd", "panels"}})); }
    // Waits until `panel` is the front panel with no loader over it.
    bool WaitFor(const QString& panel)
    {
        // With "LoginPanel" and then "loader" shown, the last name is "loader", so a wait for
        // "LoginPanel" goes on until the loader is gone. The empty check comes first because
        // constLast() needs an element.
        return QTest::qWaitFor(
            [&] {
                const QStringList shown = Panels();
                return !shown.isEmpty() && shown.constLast() == panel;
            },
            kStepMs);
    }
    // Lets the client end by itself before the next one opens the same config folder. The answer
    // is not looked at; the end of the process is what counts.
    void Quit()
    {
        Send({{"cmd", "quit"}});
        m_app.waitForFinished(20000);
    }

private:
    QProcess m_app;
    QTcpSocket m_socket;
    bool m_started = false;
};

} // namespace

class TestStartupEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(QStringLiteral(VELMORA_BUILD_DIR "/client/velmora")));
        m_server.setWorkingDirectory(QStringLiteral(VELMORA_SOURCE_DIR "/server"));
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Port 0 leaves the choice to the system, so the real port has to be read from the
        // server's first line below.
        m_server.start(QStringLiteral("node"), {QStringLiteral("src/main.js"), QStringLiteral("--port"), QStringLiteral("0"),
                                                QStringLiteral("--data"), m_data.path(), QStringLiteral("--test")});
        QVERIFY(m_server.waitForStarted(kStartMs));
        QVERIFY(QTest::qWaitFor([&] { return m_server.canReadLine() || m_server.waitForReadyRead(100); }, kStartMs));
        const QString line = QString::fromUtf8(m_server.readLine()).trimmed();
        const QString port = line.section(QLatin1Char(':'), -1);
        QVERIFY2(line.startsWith(QStringLiteral("listening on")), qPrintable(line));
        m_baseUrl = QStringLiteral("http://127.0.0.1:") + port;
        m_keychain = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
    }
    // Waits for the server to end after the kill, so that it no longer writes to m_data when that
    // folder is removed.
    void cleanupTestCase()
    {
        m_server.kill();
        m_server.waitForFinished(10000);
    }

    // Runs two clients one after the other on one config folder. The inner block ends the first
    // before the second starts, and the second has to reach the lobby without a tap or typed text.
    void signUpLogInAndComeBackLoggedIn()
    {
        QTemporaryDir config;
        {
            Client client(m_baseUrl, config.path());
            QVERIFY(client.started());
            QVERIFY(client.WaitFor(QStringLiteral("LanguageSelectionPanel")));
            QVERIFY(client.Tap(QStringLiteral("LanguageSelectionPanel/btnSetHindiLanguage")));
            QVERIFY(client.WaitFor(QStringLiteral("LoginPanel")));
            // Sets the language in the test process alone, to look up the expected texts; the
            // client is another process and got its language from the tap.
            LanguageText::currentLanguage = Language::Hindi;
            QCOMPARE(client.Text(QStringLiteral("LoginPanel/txtUserLoginBtn")), LanguageText::UserLoginText());
            QCOMPARE(client.Text(QStringLiteral("LoginPanel/txtGetFreeChips")), LanguageText::Get10LacChipsFreeText());
            LanguageText::currentLanguage = Language::English;
            // The client's text must also differ from the English one; otherwise the Hindi
            // comparison could hold for a client that ignored the choice.
            QVERIFY(client.Text(QStringLiteral("LoginPanel/txtUserLoginBtn")) != LanguageText::UserLoginText());

            QVERIFY(client.Tap(QStringLiteral("LoginPanel/btnUserLogin")));
            QVERIFY(client.WaitFor(QStringLiteral("ManualLoginPanel")));
            QVERIFY(client.Tap(QStringLiteral("ManualLoginPanel/btnSignUpNavigation")));
            QVERIFY(client.WaitFor(QStringLiteral("SignupPanel")));
            QVERIFY(client.Type(QStringLiteral("SignupPanel/inptName"), QStringLiteral("Meera Shah")));
            QVERIFY(client.Type(QStringLiteral("SignupPanel/inptUserName"), QStringLiteral("Meera Shah")));
            // The field changes what is typed: "Meera Shah" becomes "meerashah", lower case and
            // without the space. The login further down uses this form.
            QCOMPARE(client.Text(QStringLiteral("SignupPanel/inptUserName")), QStringLiteral("meerashah"));
            QVERIFY(client.Type(QStringLiteral("SignupPanel/inptEmailOrPhone"), QStringLiteral("meera@example.co.in")));
            QVERIFY(client.Type(QStringLiteral("SignupPanel/inptPassword"), QStringLiteral("secret-99")));
            // Sign-up is refused until the toggle is on, so the same tap fails here and succeeds
            // after the next step.
            QVERIFY(!client.Tap(QStringLiteral("SignupPanel/btnSignup")));
            QVERIFY(client.Tap(QStringLiteral("SignupPanel/toggleButton")));
            QVERIFY(client.Tap(QStringLiteral("SignupPanel/btnSignup")));
            QVERIFY(client.WaitFor(QStringLiteral("messagePopupPanel")));
            QVERIFY(client.Panels().contains(QStringLiteral("ManualLoginPanel")));
            QVERIFY(client.Tap(QStringLiteral("messagePopupPanel/btnOK")));
            QVERIFY(client.Type(QStringLiteral("ManualLoginPanel/inptUserName"), QStringLiteral("meerashah")));
            QVERIFY(client.Type(QStringLiteral("ManualLoginPanel/inptPassword"), QStringLiteral("secret-99")));
            QVERIFY(client.Tap(QStringLiteral("ManualLoginPanel/btnLogin")));
            QVERIFY(client.WaitFor(QStringLiteral("LobbyPanel")));
            // The account may be remembered some time after the lobby is shown, so the log is
            // polled before the client is told to quit. Otherwise the second run could start
            // without a saved account.
            if (m_keychain)
                QVERIFY(QTest::qWaitFor([&] {
                    return client.Send({{"cmd", "log"}, {"since", 0}}).dump().find("the account is remembered")
                           != std::string::npos;
                }, kStepMs));
            const Json log = client.Send({{"cmd", "log"}, {"since", 0}});
            // Finding the login request first shows that the log does record the login, which
            // gives the check for the missing password its meaning.
            QVERIFY(log.dump().find("LoginPlayer") != std::string::npos);
            QVERIFY(log.dump().find("secret-99") == std::string::npos);
            client.Quit();
        }
        if (!m_keychain)
            QSKIP("no session bus: the password can not be remembered here");
        Client again(m_baseUrl, config.path());
        QVERIFY(again.started());
        QVERIFY(again.WaitFor(QStringLiteral("LobbyPanel")));
        QVERIFY(!again.Panels().contains(QStringLiteral("LanguageSelectionPanel")));
        again.Quit();
    }

    void logInWithTheFacebookStandInAndComeBackLoggedIn()
    {
        // Skips the whole test, not just the second run as above, because here the first login
        // needs the storage too.
        if (!m_keychain)
            QSKIP("no session bus: the Facebook stand-in keeps its login in the credential storage");
        QTemporaryDir config;
        {
            Client client(m_baseUrl, config.path());
            QVERIFY(client.started());
            QVERIFY(client.WaitFor(QStringLiteral("LanguageSelectionPanel")));
            QVERIFY(client.Tap(QStringLiteral("LanguageSelectionPanel/btnSetEnglishLanguage")));
            QVERIFY(client.WaitFor(QStringLiteral("LoginPanel")));
            QVERIFY(client.Tap(QStringLiteral("LoginPanel/btnLoginWithFacebook")));
            // A login kept from an earlier run of another server is refused once and forgotten.
            const bool asked = QTest::qWaitFor(
                [&] {
                    // The list is read once, before the taps. With the popup in front, this round
                    // closes it and taps the login button again but still returns false; a later
                    // round then finds the dialog. With no kept login the dialog comes up without
                    // the popup.
                    const QStringList shown = client.Panels();
                    if (!shown.isEmpty() && shown.constLast() == QStringLiteral("messagePopupPanel")) {
                        client.Tap(QStringLiteral("messagePopupPanel/btnOK"));
                        client.Tap(QStringLiteral("LoginPanel/btnLoginWithFacebook"));
                    }
                    return !shown.isEmpty() && shown.constLast() == QStringLiteral("FacebookLoginDialog");
                },
                kStepMs);
            QVERIFY(asked);
            QVERIFY(client.Type(QStringLiteral("FacebookLoginDialog/inptName"), QStringLiteral("Kiran Patel")));
            QVERIFY(client.Type(QStringLiteral("FacebookLoginDialog/inptEmail"), QStringLiteral("kiran@example.com")));
            QVERIFY(client.Tap(QStringLiteral("FacebookLoginDialog/btnLogin")));
            QVERIFY(client.WaitFor(QStringLiteral("LobbyPanel")));
            client.Quit();
        }
        Client again(m_baseUrl, config.path());
        QVERIFY(again.started());
        QVERIFY(again.WaitFor(QStringLiteral("LobbyPanel")));
        again.Quit();
    }

private:
    QTemporaryDir m_data;
    QProcess m_server;
    QString m_baseUrl;
    bool m_keychain = false;
};

QTEST_MAIN(TestStartupEndToEnd)
#include "tst_startup_e2e.moc"
