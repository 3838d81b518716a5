// End to end against the local game server: the real client binary offscreen, driven through its
// automation channel. Logs in, plays quick play, creates a private hukum table of 5 seats, joins a
// play-on table, and is sent away by a second login of the same account.
#include "support/E2eHarness.h"

#include <algorithm>

using namespace e2e;

namespace {

// Registration and both logins use this one pair. The last part of the test depends on it, because
// the second client must log in as the same account to push the first one out.
const char* const kUsername = "lobbytester";
const char* const kPassword = "secret123";

} // namespace

class TstLobbyE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsThroughTheLobby();

private:
    // Member of the test object, so the server started in initTestCase is still running for the
    // test slot. The clients are locals of that slot and are destroyed before the server.
    LocalServer m_server;
};

void TstLobbyE2E::initTestCase()
{
    // VELMORA_BUILD_DIR is a string literal joined at compile time, so the path points into the
    // build tree. A missing client fails here with its path, and Qt Test then does not run the
    // test slot.
    const QString binary = QStringLiteral(VELMORA_BUILD_DIR "/client/velmora");
    QVERIFY2(QFile::exists(binary), qPrintable(binary));
    QVERIFY2(m_server.Start(), qPrintable(m_server.Error()));
    QVERIFY2(m_server.Register(QStringLiteral("Lobby Tester"), QString::fromLatin1(kUsername),
                               QString::fromLatin1(kPassword)),
             qPrintable(m_server.Error()));
}

void TstLobbyE2E::playsThroughTheLobby()
{
    Client first;
    QVERIFY(first.Start(m_server.BaseUrl()));
    QVERIFY2(first.LogIn(QString::fromLatin1(kUsername), QString::fromLatin1(kPassword)), qPrintable(first.Shown().join(QLatin1Char(' '))));
    // The level text is polled because it is filled in after the login returns. The chips are read
    // once, without waiting, so they must be there by the time the level is.
    QTRY_VERIFY_WITH_TIMEOUT(first.Text(QStringLiteral("LobbyPanel/txtXPLevelValue")).startsWith("Level "), kWait);
    QVERIFY(!first.Text(QStringLiteral("LobbyPanel/txtChipsValue")).isEmpty());
    QVERIFY(first.Screenshot(QStringLiteral("lobby")));

    // Quick play lands at a table.
    QVERIFY(first.Tap(QStringLiteral("LobbyPanel/btnQuickPlay")));
    QTRY_VERIFY_WITH_TIMEOUT(first.Settled(QStringLiteral("GamePanel")), kWait);
    QVERIFY(!first.IsShown(QStringLiteral("LobbyPanel")));
    // Each later part begins with a tap on a LobbyPanel button, so the client has to leave the
    // table first.
    QVERIFY(first.BackToLobby());

    // A private hukum table of 5 seats.
    QVERIFY(first.Tap(QStringLiteral("LobbyPanel/btnCreatePrivateTable")));
    QTRY_VERIFY_WITH_TIMEOUT(first.Settled(QStringLiteral("CreatePrivateTable")), kWait);
    QVERIFY(first.Tap(QStringLiteral("CreatePrivateTable/toggleNoOfPlayer5")));
    QVERIFY(first.Tap(QStringLiteral("CreatePrivateTable/toggleTableTypeHukum")));
    // The fallback is the opposite of the expected state in both checks: false where true is
    // wanted, true where false is wanted. A missing "checked" key therefore fails the test instead
    // of passing unnoticed.
    QVERIFY(first.Get(QStringLiteral("CreatePrivateTable/toggleNoOfPlayer5")).value("checked", false));
    QVERIFY(!first.Get(QStringLiteral("CreatePrivateTable/toggleNoOfPlayer7")).value("checked", true));
    QVERIFY(first.Screenshot(QStringLiteral("private")));
    QVERIFY(first.Tap(QStringLiteral("CreatePrivateTable/btnCreateTable")));
    QTRY_VERIFY_WITH_TIMEOUT(first.Settled(QStringLiteral("GamePanel")), kWait);
    QVERIFY(!first.IsShown(QStringLiteral("CreatePrivateTable")));
    QVERIFY(!first.IsShown(QStringLiteral("LobbyPanel")));
    const QStringList log = first.Log();
    // Searches from the newest line backwards. A line must hold both the request name and
    // "maxPlayers", so lines that merely mention CreatePrivateRoom without its values are passed
    // over.
    const auto created = std::find_if(log.rbegin(), log.rend(), [](const QString& line) {
        return line.contains(QStringLiteral("CreatePrivateRoom")) && line.contains(QStringLiteral("\"maxPlayers\""));
    });
    QVERIFY2(created != log.rend(), "no CreatePrivateRoom request in the log");
    QVERIFY2(created->contains(QStringLiteral("\"maxPlayers\":5")) && created->contains(QStringLiteral("\"gameType\":\"hukum\"")),
             qPrintable(*created));
    // The seats are counted on the table itself, so the choice of 5 is checked in what is drawn as
    // well as in the request.
    QTRY_COMPARE_WITH_TIMEOUT(first.Count(QStringLiteral("PlayerPanel/transformPlayerPanel")), 5, kWait);
    QVERIFY(first.BackToLobby());

    // A row of the play-on list.
    QVERIFY(first.Tap(QStringLiteral("LobbyPanel/btnPlayOnTable")));
    QTRY_VERIFY_WITH_TIMEOUT(first.Settled(QStringLiteral("PlayOnTablePanel")), kWait);
    // The panel can settle before its rows arrive, so at least one row is awaited before row 0 is
    // tapped.
    QTRY_VERIFY_WITH_TIMEOUT(first.Count(QStringLiteral("PlayOnTableGameRowButton/btnRow")) > 0, kWait);
    QVERIFY(first.Screenshot(QStringLiteral("playon")));
    QVERIFY(first.Tap(QStringLiteral("PlayOnTableGameRowButton/btnRow"), 0));
    QTRY_VERIFY_WITH_TIMEOUT(first.Settled(QStringLiteral("GamePanel")), kWait);
    QVERIFY(!first.IsShown(QStringLiteral("PlayOnTablePanel")));
    QVERIFY(!first.IsShown(QStringLiteral("LobbyPanel")));

    // The same account logs in elsewhere: the first client is sent away.
    Client second;
    // The first client is still at the play-on table here, so the checks below show that the popup
    // replaces a running game and not just the lobby.
    QVERIFY(second.Start(m_server.BaseUrl()));
    QVERIFY(second.LogIn(QString::fromLatin1(kUsername), QString::fromLatin1(kPassword)));
    // Until the popup reports itself, the fallback false keeps the wait going.
    QTRY_VERIFY_WITH_TIMEOUT(first.Get(QStringLiteral("messagePopupPanel/txtMessage")).value("visible", false), kWait);
    QCOMPARE(first.Text(QStringLiteral("messagePopupPanel/txtMessage")),
             QStringLiteral("Try to connect it again or Try restarting Teen Patti."));
    QVERIFY(!first.IsShown(QStringLiteral("GamePanel")));
    QVERIFY(!first.IsShown(QStringLiteral("LobbyPanel")));
    QVERIFY(first.Screenshot(QStringLiteral("newlogin")));
}

QTEST_MAIN(TstLobbyE2E)
#include "tst_lobby_e2e.moc"
