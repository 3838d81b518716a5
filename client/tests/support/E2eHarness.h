/*
 * Starts the game server and the client as processes and turns each user action into a command
 * sent and an answer awaited. LocalServer has to be started first, because Register() and
 * Client::Start() need its base URL; LogIn() then leads from the first screen to the lobby. The
 * client's reads and actions go through Send(), and the longer walks repeat them inside
 * WaitUntil() until the screen is as expected. Failures come back as false, an empty value or an
 * answer with "ok" false, and the server keeps the text of its last error.
 */
#pragma once

// End-to-end harness: the local game server as a child process and the real client binary
// offscreen, driven through its automation channel (one JSON object per line each way).

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <functional>

namespace e2e {

using Json = nlohmann::ordered_json;

// How long any one step may take: network events and frames, never a measured duration.
constexpr int kWait = 30000;

// The probe is destroyed on return, so the number is free again for the client that is told to
// listen on it.
inline quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline QProcessEnvironment Offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return env;
}

// Polls until the test holds or the wait is over.
inline bool WaitUntil(const std::function<bool()>& test, int milliseconds = kWait)
{
    QElapsedTimer waited;
    waited.start();
    while (!test()) {
        // The time is checked after a failed try, so the test runs at least once, even with a
        // limit of 0, and gets another try after the last pause.
        if (waited.elapsed() > milliseconds)
            return false;
        // qWait() runs the event loop, which lets the processes and sockets of this thread take in
        // data between two tries.
        QTest::qWait(100);
    }
    return true;
}

// The local game server with test routes, on a free port, with its data in a fresh folder.
class LocalServer
{
public:
    // Stops the server before the members are destroyed, while its data folder still exists.
    ~LocalServer() { Stop(); }

    // Starts the server and waits for its "listening on HOST:PORT" line; false (and Error()) on failure.
    bool Start()
    {
        m_process.setWorkingDirectory(ServerDir());
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("node"), {QStringLiteral("src/main.js"), QStringLiteral("--port"),
                                                 QStringLiteral("0"), QStringLiteral("--data"), m_data.path(),
                                                 QStringLiteral("--test")});
        if (!m_process.waitForStarted(kWait))
            return Fail(QStringLiteral("node did not start: ") + m_process.errorString());
        // Also ends when the process exits, so a server that fails at once is not waited for until
        // the limit. The second canReadLine() tells the two cases apart: a line to read, or a
        // server that ended without one.
        if (!WaitUntil([this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; })
            || !m_process.canReadLine())
            return Fail(QStringLiteral("the server printed no address"));
        const QString first = QString::fromUtf8(m_process.readLine()).trimmed();
        const QRegularExpressionMatch port =
            QRegularExpression(QStringLiteral("listening on [^:]+:(\\d+)")).match(first);
        if (!port.hasMatch())
            return Fail(QStringLiteral("unexpected first line: ") + first);
        m_baseUrl = QStringLiteral("http://127.0.0.1:") + port.captured(1);
        return true;
    }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // Asks the server to end and uses force if it has not done so within ten seconds.
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    // Makes an account as the sign-up screen would ("RegisterPlayer" on the default namespace).
    bool Register(const QString& name, const QString& username, const QString& password)
    {
        QProcess reg;
        // Node looks up 'socket.io-client' from the working directory when the script comes from
        // the command line, so this has to be the server's folder.
        reg.setWorkingDirectory(ServerDir());
        reg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The values are passed as arguments and not pasted into the script, so a quote in a name
        // can not break it. With -e the script has no file name in process.argv, so 1 is the base
        // URL, 2 the name, 3 the username and 4 the password. Closing the socket after the answer
        // lets node exit, which the wait below depends on.
        const QString script = QStringLiteral(
            "import { io } from 'socket.io-client';"
            "const s = io(process.argv[1], { transports: ['websocket'] });"
            "s.emit('RegisterPlayer', { deviceId: 'e2e', name: process.argv[2], username: process.argv[3],"
            " emailMobile: process.argv[3] + '@mail.com', password: process.argv[4], referralCode: '',"
            " ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '' },"
            " (answer) => { const a = typeof answer === 'string' ? JSON.parse(answer) : answer;"
            " process.stdout.write(a.status + ' ' + (a.message || '')); s.close(); });");
        reg.start(QStringLiteral("node"), {QStringLiteral("--input-type=module"), QStringLiteral("-e"), script,
                                           m_baseUrl, name, username, password});
        if (!reg.waitForFinished(kWait))
            return Fail(QStringLiteral("RegisterPlayer got no answer"));
        const QString answer = QString::fromUtf8(reg.readAllStandardOutput()).trimmed();
        // The script prints the status, a space and the message, so a good answer begins with
        // "success". Any other output is kept whole for Error().
        if (!answer.startsWith(QStringLiteral("success")))
            return Fail(QStringLiteral("RegisterPlayer: ") + answer);
        return true;
    }

    QString BaseUrl() const { return m_baseUrl; }
    QString Error() const { return m_error; }

private:
    static QString ServerDir() { return QStringLiteral(VELMORA_SOURCE_DIR "/server"); }
    bool Fail(const QString& error)
    {
        m_error = error;
        return false;
    }

    QTemporaryDir m_data;
    QProcess m_process;
    QString m_baseUrl;
    QString m_error;
};

// One running client (build/client/velmora, its own config folder) and its automation connection.
class Client
{
public:
    static QString Binary() { return QStringLiteral(VELMORA_BUILD_DIR "/client/velmora"); }

    // Returns true once the automation channel is connected. That says nothing about the screen,
    // so a caller still has to wait for the first panel.
    bool Start(const QString& baseUrl)
    {
        const quint16 port = FreePort();
        m_app.setProcessEnvironment(Offscreen());
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.start(Binary(), {QStringLiteral("--automation-port"), QString::number(port), QStringLiteral("--config-dir"),
                               m_dir.path(), QStringLiteral("--server"), QStringLiteral("local"),
                               QStringLiteral("--base-url"), baseUrl, QStringLiteral("--geo-url"),
                               baseUrl + QStringLiteral("/json")});
        if (!m_app.waitForStarted(kWait))
            return false;
        return WaitUntil([&] {
            // Drops the previous try, as connectToHost() needs an unconnected socket; it can take
            // several tries until the client listens.
            m_socket.abort();
            m_socket.connectToHost(QHostAddress::LocalHost, port);
            return m_socket.waitForConnected(500);
        });
    }
    // A client that is still running is killed and waited for before its config folder is removed.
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
        // 600 waits of at most 100 ms each give the client up to a minute for a complete line.
        for (int i = 0; i < 600 && !m_socket.canReadLine(); ++i)
            m_socket.waitForReadyRead(100);
        if (!m_socket.canReadLine())
            return Json{{"ok", false}, {"error", "no answer"}};
        const Json answer = Json::parse(m_socket.readLine().toStdString(), nullptr, false);
        // Text that is not JSON becomes an ordinary failure object, because value() throws on
        // anything but an object and the callers use it without a check.
        return answer.is_discarded() ? Json{{"ok", false}, {"error", "answer is not JSON"}} : answer;
    }

    // The shown panels and dialogs, front last.
    QStringList Shown()
    {
        // Stays empty when the command fails, so a poll sees the panel as not shown and tries
        // again.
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
        // Both checks use one list, so they describe the same moment. The panel need not be in
        // front: a dialog over it does not make this false.
        const QStringList shown = Shown();
        return shown.contains(panel) && !shown.contains(QStringLiteral("loader"));
    }
    Json Get(const QString& path, int index = 0)
    {
        return Send({{"cmd", "get"}, {"path", path.toStdString()}, {"index", index}});
    }
    QString Text(const QString& path, int index = 0)
    {
        // A failed read and an empty text both give an empty string; Get() tells them apart.
        return QString::fromStdString(Get(path, index).value("text", std::string()));
    }
    bool Visible(const QString& path, int index = 0) { return Get(path, index).value("visible", false); }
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
    // Writes build/art/e2e-<name>.png.
    bool Screenshot(const QString& name)
    {
        // Makes the folder before the client is asked to write the picture into it.
        QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/art"));
        return Send({{"cmd", "screenshot"}, {"file", ScreenshotFile(name).toStdString()}}).value("ok", false);
    }
    static QString ScreenshotFile(const QString& name)
    {
        return QStringLiteral(VELMORA_BUILD_DIR "/art/e2e-%1.png").arg(name);
    }

    // From the first screen (the language choice on a first start) through the user-login panel
    // to the lobby.
    bool LogIn(const QString& username, const QString& password)
    {
        // Either screen may come first, depending on whether a language was chosen before. A
        // client that goes straight to the lobby shows neither, and then LogIn() returns false
        // after the full wait.
        const bool firstScreen = WaitUntil([&] {
            return Settled(QStringLiteral("LoginPanel")) || Settled(QStringLiteral("LanguageSelectionPanel"));
        });
        // The result of this tap is not checked; if it had no effect, the wait for "LoginPanel"
        // below fails.
        if (firstScreen && IsShown(QStringLiteral("LanguageSelectionPanel")))
            Tap(QStringLiteral("LanguageSelectionPanel/btnSetEnglishLanguage"));
        // The chain stops at the first step that fails. A wait stands before the first use of a
        // panel, since its fields and buttons can not be used until it is shown.
        return firstScreen && WaitUntil([&] { return Settled(QStringLiteral("LoginPanel")); })
            && Tap(QStringLiteral("LoginPanel/btnUserLogin"))
            && WaitUntil([&] { return Settled(QStringLiteral("ManualLoginPanel")); })
            && Type(QStringLiteral("ManualLoginPanel/inptUserName"), username)
            && Type(QStringLiteral("ManualLoginPanel/inptPassword"), password)
            && Tap(QStringLiteral("ManualLoginPanel/btnLogin"))
            && WaitUntil([&] { return Settled(QStringLiteral("LobbyPanel")); });
    }

    // Answers the shown confirmation dialog with its positive button.
    bool Confirm()
    {
        // The dialog may come up some frames after the action that asks for it, so the button is
        // awaited before the tap.
        return WaitUntil([&] { return Visible(QStringLiteral("messagePopupPanel/btnPositiveAction")); })
            && Tap(QStringLiteral("messagePopupPanel/btnPositiveAction"));
    }

    // The table's back-to-lobby button, its question answered yes, until the lobby is settled.
    bool BackToLobby()
    {
        if (!Tap(QStringLiteral("GamePanel/btnBackToLobby")))
            return false;
        // The question is answered in whichever round it shows up, and that round returns false so
        // that a later one reads a new list. The lobby counts once the table and the loader are
        // both gone.
        return WaitUntil([&] {
            const QStringList shown = Shown();
            if (shown.contains(QStringLiteral("LobbyPanel")) && !shown.contains(QStringLiteral("GamePanel"))
                && !shown.contains(QStringLiteral("loader")))
                return true;
            if (shown.contains(QStringLiteral("messagePopupPanel")))
                Tap(QStringLiteral("messagePopupPanel/btnPositiveAction"));
            return false;
        });
    }

private:
    QTemporaryDir m_dir;
    QProcess m_app;
    QTcpSocket m_socket;
};

} // namespace e2e
