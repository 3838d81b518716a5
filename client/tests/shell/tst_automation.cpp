/*
 * Runs the built client as a child process and talks to it over one local TCP socket, with each
 * command and each answer a single line of JSON. initTestCase starts the process and connects
 * once. The test slots then run in declaration order against that same client, so a dialog left
 * open by one is still there for the next. Commands go through Send, except the deliberately
 * broken ones, and an answer is matched to its command by order alone. The quit test has to stay
 * last because it ends the process the others need.
 */
#include "TestPaths.h"

#include <QImage>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// The automation channel end to end: the real client binary started offscreen with an
// automation port, driven over its socket as a test script would.
class TestAutomation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void listsPanelsAndDrivesADialog();
    void longPressHoldsThenReleases();
    void typesIntoAnInput();
    void dialogLabelsAnswerGet();
    void invokeReachesSubPanels_data();
    void invokeReachesSubPanels();
    void refusesBadCommands_data();
    void refusesBadCommands();
    void readsTheLog();
    void quitEndsTheApp();

private:
    Json Send(const Json& command);

    // Serves as the client's config directory and also takes the screenshot. Members are destroyed
    // in reverse order, so the directory is removed after m_app has gone.
    QTemporaryDir m_dir;
    QProcess m_app;
    // Nothing may stay unread here between commands: a leftover line would be taken as the answer
    // to the next command, and each later answer would be one behind.
    QTcpSocket m_socket;
};

namespace {

// Binds to port 0, which makes the system choose an unused port, and reads the number back. The
// probe closes when it goes out of scope, which frees the port for the client to listen on.
quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// If a check fails here, Qt Test runs none of the test slots, so they need no check of their own
// that the client is up.
void TestAutomation::initTestCase()
{
#ifndef VELMORA_TEST_BUILD
    // A skip in initTestCase skips the test slots too. cleanupTestCase still runs, with m_app
    // never started.
    QSKIP("release builds have no automation channel");
#endif
    const QString binary = QStringLiteral(VELMORA_BUILD_DIR "/client/velmora");
    QVERIFY2(QFile::exists(binary), qPrintable(binary));
    const quint16 port = FreePort();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display and the software backend no GPU, so the client can
    // run on a build machine that has neither.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    m_app.setProcessEnvironment(env);
    m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A staging start: the client waits on the server choice and makes no connection.
    m_app.start(binary,
                {QStringLiteral("--automation-port"), QString::number(port), QStringLiteral("--config-dir"),
                 m_dir.path(), QStringLiteral("--server"), QStringLiteral("local"), QStringLiteral("--base-url"),
                 QStringLiteral("http://127.0.0.1:9"), QStringLiteral("--geo-url"),
                 QStringLiteral("http://127.0.0.1:9/json"), QStringLiteral("--staging-build")});
    QVERIFY(m_app.waitForStarted(30000));
    // A started process need not be listening yet, so connecting is retried for up to 60 s. The
    // lambda is called anew on each poll, and each attempt waits at most 500 ms.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (m_socket.state() == QAbstractSocket::ConnectedState)
                return true;
            // Drops a refused or unfinished attempt, since connectToHost needs an unconnected
            // socket.
            m_socket.abort();
            m_socket.connectToHost(QHostAddress::LocalHost, port);
            return m_socket.waitForConnected(500);
        }(),
        60000);
}

void TestAutomation::cleanupTestCase()
{
    // After a passed quit test the process has already ended. This branch handles a client that is
    // still running, for example when a single slot was run by name.
    if (m_app.state() != QProcess::NotRunning) {
        m_app.kill();
        m_app.waitForFinished(10000);
    }
}

// Writes one command and blocks until its answer line arrives. A missing or unreadable answer
// comes back as ok false with an error text, so callers test ok and can print the reason.
Json TestAutomation::Send(const Json& command)
{
    // dump() without an indent gives a single line and escapes line breaks inside strings, so this
    // newline is the one that ends the command.
    m_socket.write(QByteArray::fromStdString(command.dump()) + '\n');
    m_socket.flush();
    // At most 600 waits of 100 ms, so 60 s. A complete line ends the loop, not the first bytes,
    // since an answer may arrive in several pieces.
    for (int i = 0; i < 600 && !m_socket.canReadLine(); ++i)
        m_socket.waitForReadyRead(100);
    if (!m_socket.canReadLine())
        return Json{{"ok", false}, {"error", "no answer"}};
    // The false argument turns off exceptions: bad JSON gives a discarded value, which is then
    // mapped to an error answer.
    const Json answer = Json::parse(m_socket.readLine().toStdString(), nullptr, false);
    return answer.is_discarded() ? Json{{"ok", false}, {"error", "answer is not JSON"}} : answer;
}

void TestAutomation::listsPanelsAndDrivesADialog()
{
    Json answer = Send({{"cmd", "panels"}});
    QVERIFY(answer["ok"].get<bool>());
    QVERIFY(answer["shown"].is_array());
    // The start may already show panels, so the later count is relative: with 1 shown here, 2 are
    // expected once the dialog is open.
    const size_t shownAtStart = answer["shown"].size();

    // The braces around a single string make a JSON array of one argument. The tags in the text
    // check that get returns the message as it was given, not stripped.
    answer = Send({{"cmd", "invoke"},
                   {"target", "UIManager"},
                   {"method", "DisplayMessagePanel"},
                   {"args", {"Table is full <b>now</b>"}}});
    QVERIFY2(answer["ok"].get<bool>(), answer.dump().c_str());

    answer = Send({{"cmd", "panels"}});
    QCOMPARE(answer["shown"].size(), shownAtStart + 1);
    QCOMPARE(answer["shown"].back().get<std::string>(), std::string("messagePopupPanel"));

    answer = Send({{"cmd", "get"}, {"path", "messagePopupPanel/txtMessage"}});
    QVERIFY(answer["ok"].get<bool>());
    QVERIFY(answer["visible"].get<bool>());
    QCOMPARE(answer["text"].get<std::string>(), std::string("Table is full <b>now</b>"));

    answer = Send({{"cmd", "get"}, {"path", "messagePopupPanel/btnOK"}});
    QCOMPARE(answer["text"].get<std::string>(), std::string("Ok"));
    QVERIFY(answer["enabled"].get<bool>());
    // Its place on the screen: inside the 1280x720 window, scaled down from the design canvas.
    const Json& screen = answer["screen"];
    QVERIFY2(screen.is_object(), answer.dump().c_str());
    QVERIFY(screen["width"].get<double>() > 0 && screen["height"].get<double>() > 0);
    QVERIFY(screen["x"].get<double>() >= 0 && screen["y"].get<double>() >= 0);
    QVERIFY(screen["x"].get<double>() + screen["width"].get<double>() <= 1280);
    QVERIFY(screen["y"].get<double>() + screen["height"].get<double>() <= 720);

    // The hidden choice buttons cannot be tapped.
    answer = Send({{"cmd", "tap"}, {"path", "messagePopupPanel/btnPositiveAction"}});
    QVERIFY(!answer["ok"].get<bool>());
    QVERIFY(answer["error"].is_string());

    answer = Send({{"cmd", "tap"}, {"path", "messagePopupPanel/btnOK"}});
    QVERIFY2(answer["ok"].get<bool>(), answer.dump().c_str());
    answer = Send({{"cmd", "panels"}});
    for (const Json& name : answer["shown"])
        QVERIFY(name.get<std::string>() != "messagePopupPanel");
    // A hidden dialog can still be reached by its path: get answers with visible false.
    answer = Send({{"cmd", "get"}, {"path", "messagePopupPanel/txtMessage"}});
    QVERIFY(!answer["visible"].get<bool>());

    // The client writes the picture and this process loads it as soon as the answer arrives, so
    // the file has to be complete before the client answers.
    const QString file = m_dir.filePath(QStringLiteral("window.png"));
    answer = Send({{"cmd", "screenshot"}, {"file", file.toStdString()}});
    QVERIFY2(answer["ok"].get<bool>(), answer.dump().c_str());
    QImage picture;
    QVERIFY(picture.load(file, "PNG"));
    QCOMPARE(picture.size(), QSize(1280, 720));
}

void TestAutomation::longPressHoldsThenReleases()
{
    Json answer =
        Send({{"cmd", "invoke"}, {"target", "UIManager"}, {"method", "DisplayMessagePanel"}, {"args", {"Hold me"}}});
    QVERIFY(answer["ok"].get<bool>());
    // The dialog is queried right after this answer, so the answer may come only once the 0.3 s
    // have passed and the button is released.
    answer = Send({{"cmd", "longpress"}, {"path", "messagePopupPanel/btnOK"}, {"seconds", 0.3}});
    QVERIFY2(answer["ok"].get<bool>(), answer.dump().c_str());
    // The release ends the press as a tap: the dialog is gone.
    answer = Send({{"cmd", "get"}, {"path", "messagePopupPanel/txtMessage"}});
    QVERIFY(!answer["visible"].get<bool>());
}

void TestAutomation::typesIntoAnInput()
{
    // Json::array() is spelled out because an empty pair of braces would become null, not an empty
    // argument list.
    Json answer = Send(
        {{"cmd", "invoke"}, {"target", "LoginPanel"}, {"method", "OnUserLoginButtonTap"}, {"args", Json::array()}});
    // A refused invoke is read as the panel not being there, and the test is skipped rather than
    // failed.
    if (!answer["ok"].get<bool>())
        QSKIP("no login panel in this build");
    answer = Send({{"cmd", "type"}, {"path", "ManualLoginPanel/inptUserName"}, {"text", "player_<one>"}});
    QVERIFY2(answer["ok"].get<bool>(), answer.dump().c_str());
    answer = Send({{"cmd", "get"}, {"path", "ManualLoginPanel/inptUserName"}});
    QCOMPARE(answer["text"].get<std::string>(), std::string("player_<one>"));
    // Typing replaces what was there.
    Send({{"cmd", "type"}, {"path", "ManualLoginPanel/inptUserName"}, {"text", "second"}});
    QCOMPARE(Send({{"cmd", "get"}, {"path", "ManualLoginPanel/inptUserName"}})["text"].get<std::string>(),
             std::string("second"));
    // An empty text is a value like the others: it replaces "second" and leaves the input empty.
    Send({{"cmd", "type"}, {"path", "ManualLoginPanel/inptUserName"}, {"text", ""}});
    QCOMPARE(Send({{"cmd", "get"}, {"path", "ManualLoginPanel/inptUserName"}})["text"].get<std::string>(),
             std::string());
}

void TestAutomation::dialogLabelsAnswerGet()
{
    // The table's leave question: a confirmation with its two labels.
    Json answer = Send(
        {{"cmd", "invoke"}, {"target", "GamePanel"}, {"method", "OnBackToLobbyButtonTap"}, {"args", Json::array()}});
    QVERIFY2(answer["ok"].get<bool>(), answer.dump().c_str());
    // One expected label state. The text is compared for visible labels alone, so the rows for
    // hidden ones carry an empty string.
    struct Label
    {
        const char* path;
        bool visible;
        const char* text;
    };
    // The check macros return from the lambda, not from the test, so after a failed label the
    // failure is recorded and the test goes on with its next step.
    const auto check = [this](const std::vector<Label>& labels) {
        for (const Label& label : labels) {
            const Json state = Send({{"cmd", "get"}, {"path", label.path}});
            QVERIFY2(state["ok"].get<bool>(), state.dump().c_str());
            QCOMPARE(state["visible"].get<bool>(), label.visible);
            if (label.visible)
                QCOMPARE(state["text"].get<std::string>(), std::string(label.text));
        }
    };
    check({{"messagePopupPanel/txtPositiveButton", true, "Yes"},
           {"messagePopupPanel/txtNegativeButton", true, "No"},
           {"messagePopupPanel/txtOKButton", false, ""}});
    answer = Send({{"cmd", "tap"}, {"path", "messagePopupPanel/btnNegativeAction"}});
    QVERIFY2(answer["ok"].get<bool>(), answer.dump().c_str());
    check({{"messagePopupPanel/txtPositiveButton", false, ""}, {"messagePopupPanel/txtNegativeButton", false, ""}});

    // A message: only the OK label, on both dialogs.
    Send({{"cmd", "invoke"}, {"target", "UIManager"}, {"method", "DisplayMessagePanel"}, {"args", {"Table is full"}}});
    Send({{"cmd", "invoke"},
          {"target", "UIManager"},
          {"method", "DisplayCustomMessagePanel"},
          {"args", {"Game is under maintenance"}}});
    check({{"messagePopupPanel/txtOKButton", true, "Ok"},
           {"messagePopupPanel/txtPositiveButton", false, ""},
           {"CustomMessagePopupPanel/txtOKButton", true, "Ok"}});
    // Both dialogs are closed again, so the tests that follow find neither open.
    Send({{"cmd", "tap"}, {"path", "CustomMessagePopupPanel/btnOK"}});
    Send({{"cmd", "tap"}, {"path", "messagePopupPanel/btnOK"}});
    check({{"messagePopupPanel/txtOKButton", false, ""}, {"CustomMessagePopupPanel/txtOKButton", false, ""}});
}

void TestAutomation::invokeReachesSubPanels_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("index");
    // The parts of the table and the lobby that no registry place holds, and a dialog by its
    // field name.
    QTest::newRow("bet panel") << "BetPanel" << 0;
    QTest::newRow("advance bets") << "PreBetPanel" << 0;
    QTest::newRow("side-show request") << "SideShowRequestPanel" << 0;
    QTest::newRow("first seat slot") << "PlayerPanel" << 0;
    QTest::newRow("last seat slot") << "PlayerPanel" << 6;
    QTest::newRow("seat view") << "TeenPattiPlayer" << 6;
    QTest::newRow("mini games chooser") << "MiniGamesPanel" << 0;
    QTest::newRow("lucky draw tab") << "LuckyDrawBuyCardPanel" << 0;
    QTest::newRow("dialog by field name") << "CustomMessagePopupPanel" << 0;
}

void TestAutomation::invokeReachesSubPanels()
{
    QFETCH(QString, target);
    QFETCH(int, index);
    // The object is there: a method it lacks is refused as a method, not as an object.
    const Json answer = Send({{"cmd", "invoke"},
                              {"target", target.toStdString()},
                              {"index", index},
                              {"method", "NoSuchHandler"},
                              {"args", Json::array()}});
    QCOMPARE(answer["ok"].get<bool>(), false);
    const QString error = QString::fromStdString(answer["error"].get<std::string>());
    // For the bet panel row the error has to start with no method 'NoSuchHandler' and end with
    // 'BetPanel', which shows that the target was resolved to the name asked for.
    QVERIFY2(error.startsWith(QLatin1String("no method 'NoSuchHandler'")), qPrintable(error));
    QVERIFY2(error.endsWith(QLatin1Char('\'') + target + QLatin1Char('\'')), qPrintable(error));
}

void TestAutomation::refusesBadCommands_data()
{
    QTest::addColumn<QByteArray>("command");
    // The commands are kept as raw bytes, since the last row is not JSON and could not be built as
    // a Json value.
    QTest::newRow("unknown command") << QByteArray(R"({"cmd":"fly"})");
    QTest::newRow("no such path") << QByteArray(R"({"cmd":"tap","path":"NoPanel/btnNothing"})");
    // One object has this path, as the count check in the test confirms, so 0 is the only index in
    // range.
    QTest::newRow("index out of range") << QByteArray(R"({"cmd":"get","path":"loader/txtMessage","index":3})");
    QTest::newRow("no such object") << QByteArray(R"({"cmd":"invoke","target":"NoManager","method":"Go","args":[]})");
    QTest::newRow("no such method") << QByteArray(
        R"({"cmd":"invoke","target":"UIManager","method":"Explode","args":[]})");
    QTest::newRow("index past the objects of a class")
        << QByteArray(R"({"cmd":"invoke","target":"BetPanel","index":1,"method":"OnMinusButtonTap","args":[]})");
    QTest::newRow("negative index") << QByteArray(
        R"({"cmd":"invoke","target":"UIManager","index":-1,"method":"HideLoader","args":[]})");
    // HideLoader takes no arguments, so one is already too many.
    QTest::newRow("wrong argument count")
        << QByteArray(R"({"cmd":"invoke","target":"UIManager","method":"HideLoader","args":[1]})");
    QTest::newRow("type into a text") << QByteArray(R"({"cmd":"type","path":"loader/txtMessage","text":"x"})");
    // The newline added by the test still ends this broken line, so the channel can go on with the
    // next command.
    QTest::newRow("not JSON") << QByteArray("{cmd:");
}

void TestAutomation::refusesBadCommands()
{
    QFETCH(QByteArray, command);
    m_socket.write(command + '\n');
    m_socket.flush();
    // The wait sits inside the condition, so a poll that finds no full line gives the socket up to
    // 100 ms to receive before looking again.
    QTRY_VERIFY_WITH_TIMEOUT(m_socket.canReadLine() || (m_socket.waitForReadyRead(100), m_socket.canReadLine()), 60000);
    const Json answer = Json::parse(m_socket.readLine().toStdString(), nullptr, false);
    QVERIFY(!answer.is_discarded());
    QCOMPARE(answer["ok"].get<bool>(), false);
    QVERIFY(answer["error"].is_string());
    // The channel still answers afterwards.
    QVERIFY(Send({{"cmd", "count"}, {"path", "loader/txtMessage"}})["count"].get<int>() == 1);
}

void TestAutomation::readsTheLog()
{
    const Json all = Send({{"cmd", "log"}, {"since", 0}});
    QVERIFY(all["ok"].get<bool>());
    QVERIFY(!all["lines"].empty());
    bool listening = false;
    for (const Json& line : all["lines"])
        listening = listening ||
                    QString::fromStdString(line.get<std::string>()).contains(QLatin1String("[Automation] listening"));
    QVERIFY(listening);
    // The number of lines already read is the position to continue from. If since were ignored,
    // the earlier lines would all come back and the comparison would fail: after 40 lines, fewer
    // than 40 are expected.
    const Json later = Send({{"cmd", "log"}, {"since", all["lines"].size()}});
    QVERIFY(later["lines"].size() < all["lines"].size());
}

void TestAutomation::quitEndsTheApp()
{
    // The answer has to go out before the client shuts down, otherwise Send would report no
    // answer.
    const Json answer = Send({{"cmd", "quit"}});
    QVERIFY(answer["ok"].get<bool>());
    QVERIFY(m_app.waitForFinished(30000));
    // Checked before the exit code, which means something only after a normal exit and not after a
    // crash.
    QCOMPARE(m_app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_app.exitCode(), 0);
}

// The class is declared in a .cpp file, so its moc output has to be included below for the
// meta-object to be built.
QTEST_MAIN(TestAutomation)
#include "tst_automation.moc"
